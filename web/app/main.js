// app.js: the page script. Runs once at load, after bridge.js, in the boot order of the portal.
import { swapIcons } from '../shell/icons.js';
import { initRouter, go, restoreView } from '../shell/router.js';
import { initDrawer, startRail, setDrawer, setRail } from '../shell/drawer.js';
import { initKeys, labelMenu, IS_MAC } from '../shell/keys.js';
import { initClicks } from '../shell/clicks.js';
import { initAccent, applyStoredAccent } from '../shell/accent.js';
import { runPreviewHooks } from '../shell/preview.js';
import { callHook, hooks } from '../shell/hooks.js';
import { shown } from '../shell/dom.js';
import { SHOW_ACTIVITY } from '../shell/views.js';
import { host } from '../data/route.js';
import { initWindowControls } from '../data/window-controls.js';
import { initOnline } from '../data/online.js';
import { connectServer } from '../data/connect.js';
import { isWebOrigin } from '../shared/runmode.js';
import { initAvatarFallback } from '../ui/avatar.js';
import { initRetry } from '../ui/boxes.js';
import { initAsk } from '../ui/ask.js';
import { initSheet } from '../ui/sheet.js';
import { initTintHeads } from '../ui/controls.js';
import { initLightbox } from '../ui/lightbox.js';
import { initEmoji } from '../ui/emoji.js';
import { initExternal } from '../ui/external.js';
import { startPageWatch } from '../ui/page-watch.js';
import { initDesktop } from '../ui/desktop.js';
import { KIVESTA_URL } from '../shared/site.js';
import 'portal:samples';
import 'portal:views';
import '../checkin/main.js';
import '../selfie/main.js';
import '../signin/main.js';
import { exposeForTests } from './test-handle.js';

const signinShown = () => shown('signin');
const checkinShown = () => shown('welcome');

// Icons, router, drawer, clicks and keys.
swapIcons(document);
initRouter();
initDrawer({ signinShown, checkinShown, openPalette: () => callHook('openPalette') });
initClicks();
initKeys({ checkinShown });
labelMenu(IS_MAC && !!host);
document.querySelector('[data-kivesta]')?.setAttribute('data-ext', KIVESTA_URL);

// Window controls and the command route; the activity entries stay hidden.
initWindowControls();
if (!SHOW_ACTIVITY) {
  for (const id of ['nav-aktivitas', 'home-work']) {
    const e = document.getElementById(id);
    if (e) e.hidden = true;
  }
}
initOnline();

// Display functions and watchers.
initAvatarFallback();
initRetry();
initAsk();
initSheet();
initTintHeads();
initLightbox();
initEmoji();
initExternal();
initDesktop();
if (isWebOrigin()) startPageWatch();
initAccent();
startRail();

// The boot calls.
callHook('renderHub');
connectServer();
callHook('refreshActivity');
setInterval(() => callHook('refreshActivity'), 15000);

// Looks and the stored accent, then the preview hooks.
applyStoredAccent();
runPreviewHooks();

if (__TEST__) exposeForTests({ go, restoreView, setDrawer, setRail, hooks, runPreviewHooks });
