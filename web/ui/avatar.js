// Avatars: coloured initials, with the photo over them when there is one.
import { esc, initials, photoUrl } from './text.js';

export const AV_COLORS = ['#3FD68C', '#6EC1FF', '#9A8CF5', '#FFC93C', '#FF8A78', '#FF8FB1', '#5CC8C8'];

export function avColor(name) {
  let h = 0;
  for (const ch of String(name || '')) h = (h * 31 + ch.charCodeAt(0)) % 9973;
  return AV_COLORS[h % 7];
}

export function avatar(name, size, photo) {
  const src = photo && /^(https?:|data:image\/|blob:)/i.test(String(photo)) ? photoUrl(photo) : '';
  const dims = size ? `;width:${Number(size)}px;height:${Number(size)}px;font-size:${Math.round(0.38 * Number(size))}px` : '';
  const img = src ? `<img class="av-photo" src="${esc(src)}" alt="" loading="lazy" decoding="async" referrerpolicy="no-referrer">` : '';
  return `<span class="avatar av-c${src ? ' has-photo' : ''}" style="--c:${avColor(name)}${dims}">${esc(initials(name))}${img}</span>`;
}

/** A photo that fails to load leaves the coloured initials. */
export function initAvatarFallback() {
  document.addEventListener(
    'error',
    (e) => {
      const img = e.target;
      if (img instanceof HTMLImageElement && img.classList.contains('av-photo')) {
        img.parentElement?.classList.remove('has-photo');
        img.remove();
      }
    },
    true,
  );
}
