// The photo lightbox.
import { photoUrl } from './text.js';

let photos = [];
let index = 0;
let touchX = null;

const $ = (id) => document.getElementById(id);

function draw() {
  const img = $('lb-img');
  img.src = photoUrl(photos[index].url) || '';
  const many = photos.length > 1;
  $('lb-count').textContent = many ? index + 1 + ' / ' + photos.length : '';
  $('lb-prev').hidden = !many;
  $('lb-next').hidden = !many;
}

function step(d) {
  if (photos.length < 2) return;
  index = (index + d + photos.length) % photos.length;
  draw();
}

export function closeLightbox() {
  const box = $('lightbox');
  if (!box || box.hidden) return;
  box.hidden = true;
  $('lb-img').removeAttribute('src');
}

export function openLightbox(list, i = 0) {
  if (!Array.isArray(list) || !list.length) return;
  photos = list;
  index = Math.min(Math.max(0, Number(i) || 0), list.length - 1);
  $('lightbox').hidden = false;
  draw();
  $('lb-close').focus();
}

export function initLightbox() {
  const box = $('lightbox');
  if (!box) return;
  $('lb-close').addEventListener('click', closeLightbox);
  $('lb-prev').addEventListener('click', () => step(-1));
  $('lb-next').addEventListener('click', () => step(1));
  box.addEventListener('click', (e) => {
    if (e.target === box) closeLightbox();
  });
  box.addEventListener('touchstart', (e) => {
    touchX = e.touches[0]?.clientX ?? null;
  });
  box.addEventListener('touchend', (e) => {
    const x = e.changedTouches[0]?.clientX;
    if (touchX === null || x === undefined) return;
    const dx = x - touchX;
    touchX = null;
    if (Math.abs(dx) > 50) step(dx < 0 ? 1 : -1);
  });
  document.addEventListener('keydown', (e) => {
    if (box.hidden) return;
    if (e.key === 'Escape') closeLightbox();
    else if (e.key === 'ArrowLeft') step(-1);
    else if (e.key === 'ArrowRight') step(1);
  });
}
