// The display preferences stored on this device (owned by the home view's settings).
import { local } from '../shared/storage.js';

export function readPrefs() {
  try {
    const p = JSON.parse(local.get('portal-prefs'));
    return p && typeof p === 'object' ? p : {};
  } catch {
    return {};
  }
}
