// The command route of the page, fixed at load from the run mode.
import { hostApi, isWebOrigin, runMode } from '../shared/runmode.js';

export const host = hostApi();
export const webOrigin = isWebOrigin();
export const RUN_MODE = runMode(!!host, webOrigin);
/** The web version inside the desktop window. */
export const hybrid = RUN_MODE === 'hybrid';
/** Commands that the web version in the desktop window still sends to the desktop program. */
export const DESKTOP_ONLY = new Set(['activity_today', 'set_tracking_paused', 'open_external', 'pet_settings', 'pet_set']);

function chooseRoute() {
  const native = (command, args) => host.invoke(command, args ?? {});
  const web = (command, args) => window.PortalWeb.invoke(command, args ?? {});
  switch (RUN_MODE) {
    case 'hybrid':
      return (command, args) => (DESKTOP_ONLY.has(command) ? native : web)(command, args);
    case 'builtin':
      return native;
    case 'browser':
      return web;
    default:
      return null;
  }
}

/** `invoke(command, args)`, or null in the preview opened from disk. */
export const invoke = chooseRoute();
