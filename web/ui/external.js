// Every outside address opens outside the portal: the system browser in the desktop program, a new tab on the web.
import { host, invoke } from '../data/route.js';
import { setDrawer } from '../shell/drawer.js';
import { toast } from './toast.js';
import { DOWNLOAD_PAGE } from '../shared/site.js';

const TEXT_LINK_FAILED = 'Link belum bisa dibuka (';
const TEXT_OLD_VERSION = 'versi lama';
const TEXT_REFUSED = 'ditolak';
const TEXT_INSTALL_LATEST = '). Pasang app versi terbaru dari ';

export function openExternal(url) {
  if (typeof url !== 'string' || !(url.startsWith('http://') || url.startsWith('https://'))) return;
  if (host && invoke) {
    invoke('open_external', { url }).catch((e) => {
      const version = document.getElementById('app-version')?.textContent || TEXT_OLD_VERSION;
      const why = String((e && e.message) || (e !== null && e !== undefined && String(e)) || TEXT_REFUSED).slice(0, 120);
      toast(TEXT_LINK_FAILED + version + ': ' + why + TEXT_INSTALL_LATEST + DOWNLOAD_PAGE + '.', 'err');
    });
    return;
  }
  window.open(url, '_blank', 'noopener');
}

export function initExternal() {
  document.addEventListener('click', (e) => {
    if (!(e.target instanceof Element)) return;
    const ext = e.target.closest('[data-ext]');
    if (ext) {
      e.preventDefault();
      openExternal(ext.getAttribute('data-ext'));
      setDrawer(false);
      return;
    }
    const link = e.target.closest('a.ext');
    if (link) {
      e.preventDefault();
      openExternal(link.getAttribute('href'));
    }
  });
}
