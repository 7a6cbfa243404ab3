// The taken selfie and who wants to know when it changes (the check-in button follows it).
export const shot = {
  /** The photo as a JPEG data URL, or null. */
  selfie: null,
};

const watchers = new Set();

export function onShotChange(fn) {
  watchers.add(fn);
}

/** The check-in button's state follows the camera and the photo. */
export function updateSubmit() {
  for (const fn of watchers) fn();
}
