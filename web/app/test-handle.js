// Page tests reach the page's shared functions through window.__portal; only the test build includes this.
import * as router from '../shell/router.js';
import * as api from '../data/api.js';
import * as connect from '../data/connect.js';
import * as route from '../data/route.js';
import * as paths from '../data/paths.js';
import * as text from '../ui/text.js';
import * as md from '../ui/md.js';
import * as dates from '../ui/dates.js';
import * as avatar from '../ui/avatar.js';
import * as boxes from '../ui/boxes.js';
import * as toast from '../ui/toast.js';
import * as ask from '../ui/ask.js';
import * as sheet from '../ui/sheet.js';
import * as lightbox from '../ui/lightbox.js';
import * as emoji from '../ui/emoji.js';
import * as external from '../ui/external.js';
import * as desktop from '../ui/desktop.js';
import * as controls from '../ui/controls.js';
import * as icons from '../shell/icons.js';
import * as illus from '../shell/illus.js';
import * as sample from '../sample/core.js';
import * as views from '../shell/views.js';

export function exposeForTests(extra) {
  const out = Object.assign({}, router, api, connect, route, paths, text, md, dates, avatar, boxes, toast, ask, sheet, lightbox, emoji, external, desktop, controls, icons, illus, sample, views, extra);
  // Live values of the router and the connection, read at the time of the call.
  const live = { currentView: router, currentId: router, viewRestored: router, serverLive: connect, serverConfigured: connect, MY_PERMS: connect };
  for (const [name, mod] of Object.entries(live)) Object.defineProperty(out, name, { get: () => mod[name] });
  window.__portal = out;
}
