// Chip tabs, back links, community icons and the coloured panel heads.
import { esc } from './text.js';
import { ICONS, ic } from '../shell/icons.js';

export function chipTabs(list, current, attr) {
  return list
    .map(([value, label, count]) => {
      const sel = String(value) === String(current);
      const num = count !== undefined && count !== null ? ` <span class="num">${esc(count)}</span>` : '';
      return `<button type="button" class="chip" role="tab" ${attr}="${esc(value)}" aria-selected="${sel}">${esc(label)}${num}</button>`;
    })
    .join('');
}

export function backLink(view, label) {
  return `<button type="button" class="back-link" data-go="${esc(view)}">${ic('back', 16)}<span>${esc(label)}</span></button>`;
}

export function iconOrEmoji(v, size = 16) {
  if (typeof v === 'string' && Object.prototype.hasOwnProperty.call(ICONS, v)) return ic(v, size);
  const s = String(v ?? '');
  return `<span class="emo" style="font-size:${Math.round(0.9 * size)}px">${s ? esc(s.slice(0, 4)) : '•'}</span>`;
}

function tintOne(icon) {
  const head = icon.parentElement;
  if (!head || !head.classList.contains('panel-head')) return;
  const c = icon.style.getPropertyValue('--c');
  if (!c) return;
  head.style.setProperty('--ph', c);
  if (head.parentElement && head.parentElement.classList.contains('panel')) head.parentElement.style.setProperty('--ph', c);
}

export function tintHeads(root) {
  if (!root || !root.querySelectorAll) return;
  for (const icon of root.querySelectorAll('.panel-head > .ph-ic')) tintOne(icon);
}

export function initTintHeads() {
  tintHeads(document);
  new MutationObserver((records) => {
    for (const r of records) for (const n of r.addedNodes) if (n.nodeType === 1 && n.parentElement) tintHeads(n.parentElement);
  }).observe(document.body, { childList: true, subtree: true });
}
