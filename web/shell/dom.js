// Small page-wide lookups.
export { pad2, ymd } from '../ui/dates.js';

export function $(id) {
  return document.getElementById(id);
}

/** Whether an overlay element is up. */
export function shown(id) {
  const e = document.getElementById(id);
  return !!e && !e.hidden;
}
