// Which view shows, and the address bar (web) or the tab's memory (built-in copy, preview) in step with it.
import { APP_TITLE, VIEWS, VIEW_LOAD, VIEW_TITLES } from './views.js';
import { callHook } from './hooks.js';
import { setDrawer } from './drawer.js';
import { readPrefs } from './prefs.js';
import { session } from '../shared/storage.js';
import { isWebOrigin } from '../shared/runmode.js';
import { appBase } from './app-base.js';

export const WEB_ROUTES = isWebOrigin();


export const APP_BASE = appBase(location.pathname);

export let currentView = 'beranda';
export let currentId = null;
export let viewRestored = false;

export function viewFromUrl() {
  if (!WEB_ROUTES) return null;
  const rest = location.pathname.startsWith(APP_BASE) ? location.pathname.slice(APP_BASE.length) : '';
  return rest.replace(/\/+$/, '') || 'beranda';
}

export function idFromUrl() {
  const v = new URLSearchParams(location.search).get('id');
  return v === null || v === '' ? null : v;
}

/** The current query without `id=`, plus the given id. */
export function searchWith(id) {
  const parts = location.search
    .replace(/^\?/, '')
    .split('&')
    .filter((p) => p && !p.startsWith('id='));
  if (id !== null && id !== undefined && id !== '') parts.push('id=' + encodeURIComponent(id));
  return parts.length ? '?' + parts.join('&') : '';
}

export function go(view, how, id) {
  let v = view === 'curhat-tovik' ? 'ask-tovik' : view;
  if (!VIEWS.includes(v)) v = 'beranda';
  const itemId = id === undefined || id === null || id === '' ? null : String(id);
  const same = v === currentView && itemId === currentId;
  if (v !== currentView) callHook('trackUsage', v);
  if (v === 'feedback' && currentView !== 'feedback') callHook('feedbackFrom', currentView);
  currentView = v;
  currentId = itemId;
  session.set('portal-view', v);
  if (itemId === null) session.remove('portal-view-id');
  else session.set('portal-view-id', itemId);
  document.title = v === 'beranda' ? APP_TITLE : VIEW_TITLES[v] + ' · ' + APP_TITLE;

  if (WEB_ROUTES && how !== 'pop') {
    const target = APP_BASE + (v === 'beranda' ? '' : v) + searchWith(itemId);
    if (target !== location.pathname + location.search) {
      const state = { view: v, id: itemId };
      if (how === 'replace' || same) history.replaceState(state, '', target);
      else history.pushState(state, '', target);
    }
  }

  for (const s of document.querySelectorAll('main .view')) s.classList.toggle('active', s.id === 'view-' + v);
  document.body.classList.toggle('in-chat', v === 'chat');
  for (const n of document.querySelectorAll('.nav')) n.classList.toggle('active', n.getAttribute('data-go') === v);
  setDrawer(false);
  if (typeof VIEW_LOAD[v] === 'function') {
    try {
      VIEW_LOAD[v](itemId);
    } catch (e) {
      console.error(e);
    }
  }
  if (!same) {
    const section = document.getElementById('view-' + v);
    if (section) for (const b of section.querySelectorAll('.view-body, .home')) b.scrollTop = 0;
  }
}

/** Opens the view the tab or the address asks for; the first finished check-in calls this once. */
export function restoreView() {
  viewRestored = true;
  let view;
  let id = null;
  let plain;
  if (WEB_ROUTES) {
    view = viewFromUrl();
    id = idFromUrl();
    plain = view === 'beranda' && id === null && location.pathname.slice(APP_BASE.length) === '';
  } else {
    view = session.get('portal-view');
    id = session.get('portal-view-id');
    plain = !view;
  }
  if (plain) {
    const start = readPrefs().start;
    if (typeof start === 'string' && start !== 'beranda' && VIEWS.includes(start)) {
      view = start;
      id = null;
    }
  }
  go(view || 'beranda', 'replace', id);
}

export function initRouter() {
  window.addEventListener('popstate', () => {
    if (WEB_ROUTES && viewRestored) go(viewFromUrl(), 'pop', idFromUrl());
  });
}
