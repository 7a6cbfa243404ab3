// The connection state at boot: one status call decides the first screen.
import { invoke } from './route.js';
import { callHook } from '../shell/hooks.js';
import { MOODS } from '../shell/moods.js';
import { currentView, currentId } from '../shell/router.js';

export let serverLive = false;
export let serverConfigured = false;
export let MY_PERMS = [];

let settleStatus;
/** Settled once, when the first status is known (answered, failed, or no route). */
export const statusReady = new Promise((resolve) => {
  settleStatus = resolve;
});

export function demoMode() {
  return !invoke || !serverConfigured;
}

export function can(perm) {
  return MY_PERMS.includes(perm);
}

export function applyPermissions() {
  const news = document.getElementById('news-manage-btn');
  if (news) news.hidden = !can('news.manage');
  const comm = document.getElementById('comm-manage-btn');
  if (comm) {
    const managing = currentView === 'komunitas' && /^(kelola|moderasi)/.test(currentId || '');
    comm.hidden = !can('communities.manage') || managing;
  }
}

export function doneBoot() {
  requestAnimationFrame(() => document.documentElement.classList.remove('booting'));
}

function finishBoot() {
  callHook('loadPanel');
  callHook('loadHome');
  doneBoot();
}

export async function connectServer() {
  if (!invoke) {
    settleStatus();
    callHook('restoreLocalCheckin');
    callHook('loadHome');
    doneBoot();
    return;
  }
  let status;
  try {
    status = await invoke('portal_status', {});
  } catch {
    settleStatus();
    finishBoot();
    return;
  }
  const st = status && typeof status === 'object' ? status : {};
  serverLive = st.connected === true;
  serverConfigured = st.configured === true;
  settleStatus();
  if (!serverConfigured) {
    callHook('showSignin');
  } else if (serverLive) {
    // A server may answer `me: null`; that is no identity, not a fault.
    const me = st.me && typeof st.me === 'object' ? st.me : {};
    callHook('applyIdentity', me.employee ?? null);
    MY_PERMS = Array.isArray(me.permissions) ? me.permissions.filter((p) => typeof p === 'string') : [];
    applyPermissions();
    callHook('applySwitchAdmin', me.switch_admin);
    const ci = me.checkin && typeof me.checkin === 'object' ? me.checkin : null;
    if (me.checked_in_today === true && ci && MOODS.includes(ci.mood)) callHook('finishCheckin', ci.mood, ci.word ?? '');
  }
  finishBoot();
}
