// The status line at the bottom: one text at a time, plain text only.
let timer = null;

export function toast(text, kind) {
  const t = document.getElementById('toast');
  if (!t) return;
  t.textContent = text === null || text === undefined ? '' : String(text);
  t.className = 'toast show' + (kind === 'err' || kind === 'ok' ? ' ' + kind : '');
  t.hidden = false;
  clearTimeout(timer);
  timer = setTimeout(() => {
    t.classList.remove('show');
    t.hidden = true;
  }, 3600);
}
