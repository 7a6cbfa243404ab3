// The confirmation dialog; texts are set as text, never markup.
const TEXT_YES = 'Ya';

let answer = null;

function finish(value) {
  const box = document.getElementById('ask');
  if (box) box.hidden = true;
  const fn = answer;
  answer = null;
  if (fn) fn(value);
}

export function ask(title, text, yes) {
  const box = document.getElementById('ask');
  if (!box) return Promise.resolve(false);
  document.getElementById('ask-title').textContent = title ?? '';
  const body = document.getElementById('ask-text');
  body.textContent = text ?? '';
  body.hidden = !text;
  document.getElementById('ask-yes').textContent = yes || TEXT_YES;
  box.hidden = false;
  document.getElementById('ask-no').focus();
  return new Promise((resolve) => {
    answer = resolve;
  });
}

export function askOpen() {
  return !!answer;
}

export function initAsk() {
  const box = document.getElementById('ask');
  if (!box) return;
  document.getElementById('ask-yes').addEventListener('click', () => finish(true));
  document.getElementById('ask-no').addEventListener('click', () => finish(false));
  box.addEventListener('mousedown', (e) => {
    if (e.target === box) finish(false);
  });
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && answer) {
      e.stopImmediatePropagation();
      finish(false);
    }
  }, true);
}
