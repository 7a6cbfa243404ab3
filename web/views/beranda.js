// The home view's first panel: the latest company news. The full home view grows from here.
import { registerView } from '../shell/views.js';
import { hooks } from '../shell/hooks.js';
import { getData } from '../data/api.js';
import { apiPath } from '../data/paths.js';
import { esc } from '../ui/text.js';
import { ago } from '../ui/dates.js';
import { loadingBox, errorBox, emptyBox } from '../ui/boxes.js';

const TEXT_NO_NEWS = 'Belum ada berita';

async function loadHomeNews() {
  const box = document.getElementById('home-news');
  if (!box) return;
  const path = apiPath`/news?limit=${4}`;
  const seq = (box.dataset.seq = String(Number(box.dataset.seq || 0) + 1));
  if (!box.firstChild) box.innerHTML = loadingBox(3);
  try {
    const data = await getData(path);
    if (box.dataset.seq !== seq) return;
    const items = (data && data.items) || [];
    box.innerHTML = items.length
      ? '<ul class="news-list">' +
        items
          .map((n) => `<li><button type="button" class="news-row" data-go="berita" data-id="${esc(n.id)}"><b>${esc(n.title)}</b><span class="muted">${esc(ago(n.published_at))}</span></button></li>`)
          .join('') +
        '</ul>'
      : emptyBox(TEXT_NO_NEWS);
  } catch (e) {
    if (box.dataset.seq === seq) box.innerHTML = errorBox(e);
  }
}

hooks.loadHome = loadHomeNews;
registerView('beranda', () => loadHomeNews());
