// The desktop program's version in the status bar, and its update notices.
import { host } from '../data/route.js';
import { esc } from './text.js';
import { ic } from '../shell/icons.js';
import { toast } from './toast.js';
import { updateBar } from './page-watch.js';
import { DOWNLOAD_PAGE } from '../shared/site.js';

const TEXT_APP_DESKTOP = 'App desktop ';
const TEXT_UPDATING = 'Memperbarui app ke versi ';
const TEXT_REOPENS = '. App akan terbuka lagi sebentar lagi…';
const TEXT_UPDATE_FAILED = 'Pembaruan app gagal dipasang: ';
const TEXT_INSTALL_BY_HAND = '. Pasang manual dari ';

export function showDesktopUpdate(payload) {
  const p = payload && typeof payload === 'object' ? payload : {};
  if (p.stage === 'installing') {
    updateBar().innerHTML = ic('refresh', 16) + '<span>' + TEXT_UPDATING + esc(p.version) + TEXT_REOPENS + '</span>';
  } else if (p.stage === 'failed') {
    toast(TEXT_UPDATE_FAILED + String(p.message ?? '').slice(0, 140) + TEXT_INSTALL_BY_HAND + DOWNLOAD_PAGE + '.', 'err');
  }
}

export function initDesktop() {
  if (!host) return;
  try {
    Promise.resolve(host.app && host.app.getVersion && host.app.getVersion())
      .then((v) => {
        const box = document.getElementById('app-version');
        if (box && v) box.textContent = TEXT_APP_DESKTOP + v;
      })
      .catch(() => {});
  } catch {
    /* no version to show */
  }
  try {
    Promise.resolve(host.listen('desktop-update', (ev) => showDesktopUpdate(ev && ev.payload))).catch(() => {});
  } catch {
    /* listening refused: no notices */
  }
}
