// The status bar's online indicator: the device's internet connection, never the office server.
const TEXT_ONLINE = 'Online';
const TEXT_OFFLINE = 'Offline';

export function setSync() {
  const box = document.getElementById('status-sync');
  if (!box) return;
  const off = navigator.onLine === false;
  box.textContent = '';
  const dot = document.createElement('span');
  dot.className = off ? 'dot off' : 'dot';
  box.append(dot, document.createTextNode(off ? TEXT_OFFLINE : TEXT_ONLINE));
}

export function initOnline() {
  setSync();
  window.addEventListener('online', setSync);
  window.addEventListener('offline', setSync);
}
