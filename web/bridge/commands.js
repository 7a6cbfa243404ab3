// The desktop program's commands, done over HTTP to the page's own server.
import { BridgeError, request } from './request.js';
import { readToken, storeToken } from './token.js';
import { settleExchange } from './sso.js';
import { convertDay } from './activity.js';
import { TEXT_BAD_PATH } from '../data/paths.js';

const TEXT_NOT_SIGNED_IN = 'Belum masuk.';
const TEXT_BAD_METHOD = 'Jenis permintaan tidak dikenal.';
const TEXT_BAD_ADDRESS = 'Alamat tidak valid.';
const TEXT_UNKNOWN_COMMAND = 'Perintah tidak dikenal: ';
const INGEST = '/api/ingest';
const METHODS = ['GET', 'POST', 'PATCH', 'PUT', 'DELETE'];

function needToken() {
  if (!readToken()) throw new BridgeError(TEXT_NOT_SIGNED_IN, 401);
}

const blank = (v) => v == null || String(v).trim() === '';

let firstStatus = true;

const COMMANDS = {
  async portal_status() {
    if (firstStatus) {
      firstStatus = false;
      await settleExchange();
    }
    if (!readToken()) return { configured: false, connected: false };
    try {
      const me = await request('GET', INGEST + '/me');
      return { configured: true, connected: true, me };
    } catch (e) {
      if (e.status === 401) {
        storeToken(null);
        return { configured: false, connected: false };
      }
      return { configured: true, connected: false, error: e.message };
    }
  },

  async portal_login(args) {
    const reply = await request('POST', '/api/login', { email: args.email, password: args.password, client: 'web' }, false);
    if (reply && reply.kind === 'manager') return reply;
    storeToken(reply && reply.token);
    return reply;
  },

  async portal_logout() {
    try {
      await request('POST', INGEST + '/logout');
    } catch {
      /* the server may already have forgotten the token */
    }
    storeToken(null, { handOverNone: true });
    return null;
  },

  async submit_checkin(args) {
    if (!readToken()) return { configured: false, sent: false };
    const selfie = args.selfie || args.selfie_jpeg_base64 || null;
    try {
      await request('POST', INGEST + '/checkins', {
        mood: args.mood,
        word: args.word ? args.word : null,
        note: blank(args.note) ? null : args.note,
        selfie_jpeg_base64: selfie,
        face_verified: !!selfie,
        timestamp: new Date().toISOString(),
      });
      return { configured: true, sent: true };
    } catch (e) {
      return { configured: true, sent: false, queued: false, error: e.message };
    }
  },

  list_programs() {
    return request('GET', INGEST + '/programs');
  },

  submit_program_update(args) {
    return request('POST', INGEST + '/programs/' + encodeURIComponent(String(args.id)) + '/updates', {
      progress: args.progress,
      note: blank(args.note) ? null : args.note,
      milestones: Array.isArray(args.milestones) ? args.milestones : [],
    });
  },

  async activity_today() {
    needToken();
    return convertDay(await request('GET', INGEST + '/activity'));
  },

  async set_tracking_paused() {
    return undefined;
  },

  async hub_summary() {
    needToken();
    return request('GET', INGEST + '/hub');
  },

  async portal_api(args) {
    needToken();
    const path = args.path;
    if (typeof path !== 'string' || !path.startsWith('/') || path.includes('..') || /[ \t\r\n\\]/.test(path)) {
      throw new BridgeError(TEXT_BAD_PATH, 0);
    }
    const method = String(args.method || 'GET').toUpperCase();
    if (!METHODS.includes(method)) throw new BridgeError(TEXT_BAD_METHOD, 0);
    let body = args.body == null ? undefined : args.body;
    if (method === 'POST' && body === undefined) body = {};
    return request(method, INGEST + path, body);
  },

  async open_external(args) {
    const url = args.url;
    if (typeof url !== 'string' || !(url.startsWith('http://') || url.startsWith('https://'))) {
      throw new BridgeError(TEXT_BAD_ADDRESS, 0);
    }
    window.open(url, '_blank', 'noopener');
    return null;
  },
};

export const PortalWeb = {
  invoke(command, args) {
    const run = Object.prototype.hasOwnProperty.call(COMMANDS, command) ? COMMANDS[command] : null;
    if (!run) return Promise.reject(new BridgeError(TEXT_UNKNOWN_COMMAND + command, 0));
    try {
      return Promise.resolve(run(args || {}));
    } catch (e) {
      return Promise.reject(e);
    }
  },
};
