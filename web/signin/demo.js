// The demo roles of the sign-in card: the portal on sample data, as an employee or as the HC administrator.
import { session } from '../shared/storage.js';
import { MY_PERMS, applyPermissions } from '../data/connect.js';
import { currentView, currentId } from '../shell/router.js';
import { shown } from '../shell/dom.js';
import { VIEW_LOAD } from '../shell/views.js';
import { SAMPLE } from '../sample/core.js';
import { applyIdentity } from './identity.js';

const ROLE_KEY = 'portal-demo';
const ADMIN_PERMS = ['news.manage', 'events.manage', 'communities.manage', 'events.recognition'];

export function demoRole() {
  const v = session.get(ROLE_KEY);
  if (!v) return null;
  return v === 'admin' ? 'admin' : 'karyawan';
}

export function storeDemoRole(value) {
  session.set(ROLE_KEY, value);
}

export function forgetDemoRole() {
  session.remove(ROLE_KEY);
}

// Without an account the status never sets the permissions, so the demo fills the same list in place.
function setPerms(list) {
  MY_PERMS.splice(0, MY_PERMS.length, ...list);
}

export function applyDemoRole() {
  const role = demoRole();
  if (!role) return;
  if (role === 'admin') {
    setPerms(ADMIN_PERMS);
    if (SAMPLE.adminProfile) {
      applyIdentity(SAMPLE.adminProfile);
      SAMPLE.profile = SAMPLE.adminProfile;
    }
  } else {
    setPerms([]);
  }
  applyPermissions();
  if (!shown('welcome') && typeof VIEW_LOAD[currentView] === 'function') VIEW_LOAD[currentView](currentId);
}
