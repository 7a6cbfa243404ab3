// Seams between the shell and the areas built on it. The shell calls these at fixed moments of the boot
// and the routing; an area replaces the ones it owns (`hooks.showSignin = ...`) when its module runs.
// Defaults do nothing, so the shell works before the area exists.

export const hooks = {
  /** No account is configured: show the sign-in card. */
  showSignin() {},
  /** The signed-in employee from the status (may be null). */
  applyIdentity(_employee) {},
  /** The status's `switch_admin` value. */
  applySwitchAdmin(_value) {},
  /** Today's check-in is already done on the server: finish it on the page. */
  finishCheckin(_mood, _word) {},
  /** No route at all: restore a check-in done earlier in this tab. */
  restoreLocalCheckin() {},
  /** The management-site panel. */
  loadPanel() {},
  renderHub() {},
  refreshActivity() {},
  /** The home view's data. */
  loadHome() {},
  /** A usage event for a view that was opened. */
  trackUsage(_view) {},
  /** The feedback view is opened from another view. */
  feedbackFrom(_view) {},
  /** The window's close button; the feedback area replaces this with its ask-then-close flow. */
  closeFlow() {},
  /** Window buttons switch the check-in camera off. */
  cameraOff() {},
  /** Whether the selfie step is switched on, and turning its camera on. */
  selfieEnabled() {
    return false;
  },
  startCamera() {},
  /** The search palette, optionally with a word typed in; and the nudge of the check-in card. */
  openPalette(_word) {},
  nudgeCheckin() {},
  /** A local check-in for the preview opened from disk. */
  localCheckin(_mood) {},
};

/** Calls a hook; a fault in one area never stops the boot of the others. */
export function callHook(name, ...args) {
  try {
    return hooks[name](...args);
  } catch (e) {
    console.error(e);
    return undefined;
  }
}
