// The side menu: an off-canvas drawer on narrow screens, a compact rail on wide ones.
import { local } from '../shared/storage.js';

const TEXT_CLOSE_MENU = 'Tutup menu';
const TEXT_OPEN_MENU = 'Buka menu';
const TEXT_WIDEN_SIDE = 'Lebarkan menu samping';
const TEXT_NARROW_SIDE = 'Ciutkan menu samping';
const TEXT_WIDEN_TIP = 'Lebarkan menu';
const TEXT_NARROW_TIP = 'Ciutkan menu';

const byId = (id) => document.getElementById(id);

export function setDrawer(open) {
  const on = !!open;
  document.body.classList.toggle('nav-open', on);
  const back = byId('nav-back');
  if (back) back.hidden = !on;
  const toggle = byId('nav-toggle');
  if (toggle) {
    toggle.setAttribute('aria-expanded', on ? 'true' : 'false');
    toggle.setAttribute('aria-label', on ? TEXT_CLOSE_MENU : TEXT_OPEN_MENU);
  }
  if (on) {
    const side = byId('sidebar');
    const target = side && (side.querySelector('.nav.active') || side.querySelector('.nav'));
    if (target) target.focus();
  }
}

export function setRail(on) {
  const rail = !!on;
  document.documentElement.classList.toggle('rail', rail);
  local.set('portal-side-rail', rail ? '1' : '0');
  const btn = byId('side-collapse');
  if (btn) {
    btn.setAttribute('aria-pressed', rail ? 'true' : 'false');
    btn.setAttribute('aria-label', rail ? TEXT_WIDEN_SIDE : TEXT_NARROW_SIDE);
    btn.title = rail ? TEXT_WIDEN_TIP : TEXT_NARROW_TIP;
  }
  for (const e of document.querySelectorAll('[data-side-set]')) {
    e.classList.toggle('on', e.getAttribute('data-side-set') === (rail ? 'rail' : 'wide'));
  }
}

/** The search button's "check in first" tooltip goes once the day's check-in opens the gate. */
function watchGate() {
  const search = byId('search-open');
  if (!search) return;
  const update = () => {
    if (!document.body.classList.contains('gated')) search.removeAttribute('title');
  };
  update();
  new MutationObserver(update).observe(document.body, { attributes: true, attributeFilter: ['class'] });
}

export function initDrawer({ signinShown, checkinShown, openPalette }) {
  watchGate();
  byId('nav-toggle')?.addEventListener('click', () => {
    if (signinShown()) return;
    if (checkinShown()) {
      openPalette();
      return;
    }
    setDrawer(!document.body.classList.contains('nav-open'));
  });
  byId('nav-back')?.addEventListener('click', () => setDrawer(false));
  byId('side-collapse')?.addEventListener('click', () => setRail(!document.documentElement.classList.contains('rail')));
  // Delegated: the settings row that carries `data-side-set` is drawn long after load.
  document.addEventListener('click', (e) => {
    const seg = e.target instanceof Element ? e.target.closest('[data-side-set]') : null;
    if (seg) setRail(seg.getAttribute('data-side-set') === 'rail');
  });
}

/** Applies the head script's choice and enables the rail's width transition after the first moments. */
export function startRail() {
  setRail(document.documentElement.classList.contains('rail'));
  setTimeout(() => document.documentElement.classList.add('side-anim'), 400);
}
