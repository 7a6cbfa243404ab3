// Last boot steps: settings and the side rail, the boot calls, the stored looks, then the preview hooks.
import { go, restoreView } from '../shell/router.js';
import { startRail, setDrawer, setRail } from '../shell/drawer.js';
import { initAccent, applyStoredAccent } from '../shell/accent.js';
import { runPreviewHooks } from '../shell/preview.js';
import { callHook, hooks } from '../shell/hooks.js';
import { connectServer } from '../data/connect.js';
import { exposeForTests } from './test-handle.js';

initAccent();
startRail();

callHook('renderHub');
connectServer();
callHook('refreshActivity');
setInterval(() => callHook('refreshActivity'), 15000);

// Theme, look and display preferences are set by the head script; the stored accent follows here.
applyStoredAccent();
runPreviewHooks();

if (__TEST__) exposeForTests({ go, restoreView, setDrawer, setRail, hooks, runPreviewHooks });
