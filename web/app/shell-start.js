// Boot step: icons, router, drawer, clicks and keys; the window controls (the command route is fixed when
// data/route.js loads). The activity entries stay hidden while the activity view is switched off.
import { swapIcons } from '../shell/icons.js';
import { initRouter } from '../shell/router.js';
import { initDrawer } from '../shell/drawer.js';
import { initKeys, labelMenu, IS_MAC } from '../shell/keys.js';
import { initClicks } from '../shell/clicks.js';
import { initSearchButton } from '../shell/search-button.js';
import { callHook } from '../shell/hooks.js';
import { shown } from '../shell/dom.js';
import { SHOW_ACTIVITY } from '../shell/views.js';
import { initWindowControls } from '../data/window-controls.js';
import { KIVESTA_URL } from '../shared/site.js';

const signinShown = () => shown('signin');
const checkinShown = () => shown('welcome');

swapIcons(document);
initRouter();
initDrawer({ signinShown, checkinShown, openPalette: () => callHook('openPalette') });
initClicks();
initKeys({ checkinShown });
initSearchButton({ signinShown, checkinShown });
// The Command key works on every Mac, so its hint shows there too, not only in the desktop program.
labelMenu(IS_MAC);
document.querySelector('[data-kivesta]')?.setAttribute('data-ext', KIVESTA_URL);

initWindowControls();
if (!SHOW_ACTIVITY) {
  for (const id of ['nav-aktivitas', 'home-work']) {
    const e = document.getElementById(id);
    if (e) e.hidden = true;
  }
}
