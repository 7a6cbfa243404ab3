// Boot step: the display functions' page-wide listeners, the desktop program's version and update notices,
// and the page-update watcher of the web version.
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
