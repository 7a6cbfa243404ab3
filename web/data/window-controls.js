// The frameless window's own buttons; they do nothing without the desktop program.
import { host } from './route.js';
import { callHook, hooks } from '../shell/hooks.js';

function win() {
  return host && host.window ? host.window : null;
}

function run(op) {
  const w = win();
  if (!w || typeof w[op] !== 'function') return;
  Promise.resolve()
    .then(() => w[op]())
    .catch(() => {});
}

// Closing asks for feedback first once the feedback area is there; until then it just closes.
hooks.closeFlow = () => run('close');

const BUTTONS = {
  'win-min': () => run('minimize'),
  'win-max': () => run('toggleMaximize'),
  'win-close': () => callHook('closeFlow'),
  // "Later" on the check-in card only minimizes: the check-in stays pending.
  'welcome-later': () => run('minimize'),
};

export function initWindowControls() {
  // Delegated, so the check-in card's button works once its markup is drawn.
  document.addEventListener('click', (e) => {
    const btn = e.target instanceof Element ? e.target.closest('#win-min, #win-max, #win-close, #welcome-later') : null;
    if (!btn) return;
    callHook('cameraOff');
    BUTTONS[btn.id]();
  });
}
