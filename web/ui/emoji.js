// The emoji picker for text fields (and for the chat's reactions through a pick callback).
import { esc } from './text.js';
import { local } from '../shared/storage.js';

const TEXT_RECENT = 'Terakhir';

export const EMOJI = [
  ['Wajah', '😀 😃 😄 😁 😆 😅 🤣 😂 🙂 😉 😊 😇 🥰 😍 🤩 😘 😋 😛 😜 🤪 🤗 🤭 🤔 🤐 😐 😏 😌 😴 😷 🤒 🥳 😎 🤓 🧐 😕 😟 😮 😲 🥺 😢 😭 😤 😡 🤯 😱 😓 🙃 🫠 🫡'],
  ['Gestur', '👍 👎 👏 🙌 👐 🤝 🙏 ✌️ 🤞 🤟 👌 🤌 👋 💪 🫶 ☝️ 👉 👀 🙋 🙆 🙅 🤷 🙇 🧑‍💻'],
  ['Hati', '❤️ 🧡 💛 💚 💙 💜 🤎 🖤 🤍 💖 💕 💯 ✨ 🔥 ⭐ 🌟 🎉 🎊 🏆 🥇'],
  ['Kegiatan', '⚽ 🏀 🏸 🏓 🚴 🏃 🧘 🏊 ⛰️ 🎮 🎵 🎤 🎸 📸 🎨 📚 ✍️ 💻 📊 📅 🎯 🎁 ☕ 🍵'],
  ['Makanan', '🍚 🍜 🍲 🍛 🍗 🍖 🍔 🍕 🌮 🥗 🍎 🍌 🍉 🥭 🍍 🥥 🍰 🎂 🍩 🍪 🧁 🍫 🥤 🧋'],
  ['Alam', '🌈 ☀️ 🌤️ 🌧️ ⛈️ 🌙 🌸 🌺 🌻 🌳 🌴 🍀 🐱 🐶 🐔 🐟 🦋 🐝'],
].map(([name, list]) => ({ name, list: list.split(' ') }));

const RECENT_KEY = 'portal-emoji-recent';
const RECENT_MAX = 16;

let target = null; // the text field
let opener = null; // the button that opened the picker
let pick = null; // a pick callback instead of a field
let tab = 0;

export function recentEmoji() {
  try {
    const v = JSON.parse(local.get(RECENT_KEY));
    return Array.isArray(v) ? v.filter((x) => typeof x === 'string').slice(0, RECENT_MAX) : [];
  } catch {
    return [];
  }
}

export function rememberEmoji(e) {
  const list = [e, ...recentEmoji().filter((x) => x !== e)].slice(0, RECENT_MAX);
  local.set(RECENT_KEY, JSON.stringify(list));
}

function tabs() {
  const recent = recentEmoji();
  return (recent.length ? [{ name: TEXT_RECENT, list: recent }] : []).concat(EMOJI);
}

function draw() {
  const pop = document.getElementById('emoji-pop');
  const all = tabs();
  if (tab >= all.length) tab = 0;
  const head = all
    .map((g, i) => `<button type="button" class="emo-tab" data-emo-tab="${i}" title="${esc(g.name)}" aria-selected="${i === tab}">${esc(g.list[0])}</button>`)
    .join('');
  const grid = all[tab].list.map((e) => `<button type="button" class="emo-pick" data-emo="${esc(e)}">${esc(e)}</button>`).join('');
  pop.innerHTML = `<div class="emo-tabs">${head}</div><div class="emo-name">${esc(all[tab].name)}</div><div class="emo-grid">${grid}</div>`;
}

function place(button) {
  const pop = document.getElementById('emoji-pop');
  if (window.innerWidth <= 640 || !button) {
    pop.style.left = '';
    pop.style.top = '';
    return;
  }
  const b = button.getBoundingClientRect();
  const w = pop.offsetWidth;
  const h = pop.offsetHeight;
  const left = Math.min(Math.max(8, b.left), window.innerWidth - w - 8);
  let top = b.top - 8 - h;
  if (top < 8) top = Math.min(b.bottom + 8, window.innerHeight - h - 8);
  pop.style.left = Math.max(8, left) + 'px';
  pop.style.top = top + 'px';
}

export function closeEmoji() {
  const pop = document.getElementById('emoji-pop');
  if (pop) pop.hidden = true;
  target = null;
  opener = null;
  pick = null;
}

/** Opens the picker at `button`; `field` is the text field, or a function that receives the chosen emoji. */
export function openEmoji(button, field) {
  const pop = document.getElementById('emoji-pop');
  if (!pop) return;
  if (!pop.hidden && typeof field !== 'function' && field === target) {
    closeEmoji();
    return;
  }
  pick = typeof field === 'function' ? field : null;
  target = pick ? null : field;
  opener = button;
  pop.hidden = false;
  draw();
  place(button);
}

/** Puts `e` into a text field at its selection; false when the field is gone or would grow past its limit. */
export function insertEmoji(field, e) {
  if (!field || !field.isConnected) return false;
  const max = field.maxLength > 0 ? field.maxLength : Infinity;
  const value = field.value;
  let start = value.length;
  let end = value.length;
  try {
    if (typeof field.selectionStart === 'number') {
      start = field.selectionStart;
      end = field.selectionEnd;
    }
  } catch {
    /* a field without a caret: add at the end */
  }
  if (value.length - (end - start) + e.length > max) return false;
  field.value = value.slice(0, start) + e + value.slice(end);
  try {
    field.setSelectionRange(start + e.length, start + e.length);
  } catch {
    /* no caret to place */
  }
  field.dispatchEvent(new Event('input', { bubbles: true }));
  if (!matchMedia('(pointer: coarse)').matches) field.focus();
  return true;
}

function choose(e) {
  if (pick) {
    const fn = pick;
    closeEmoji();
    rememberEmoji(e);
    fn(e);
    return;
  }
  if (insertEmoji(target, e)) rememberEmoji(e);
}

export function initEmoji() {
  const pop = document.getElementById('emoji-pop');
  if (!pop) return;
  pop.addEventListener('click', (ev) => {
    const t = ev.target instanceof Element ? ev.target : null;
    const tabBtn = t && t.closest('[data-emo-tab]');
    if (tabBtn) {
      tab = Number(tabBtn.getAttribute('data-emo-tab')) || 0;
      draw();
      return;
    }
    const btn = t && t.closest('[data-emo]');
    if (btn) choose(btn.getAttribute('data-emo'));
  });
  document.addEventListener('click', (ev) => {
    const t = ev.target instanceof Element ? ev.target : null;
    if (!t) return;
    const chat = t.closest('[data-emoji-chat]');
    const post = t.closest('[data-emoji-post]');
    const comment = t.closest('[data-emoji-comment]');
    if (chat || post || comment) {
      const btn = chat || post || comment;
      const field = chat
        ? document.getElementById('chat-input')
        : post
          ? document.getElementById('post-input')
          : btn.closest('form')?.querySelector('input, textarea');
      pick = null;
      openEmoji(btn, field);
      return;
    }
    if (!pop.hidden && !pop.contains(t) && t !== opener) closeEmoji();
  });
  document.addEventListener('keydown', (ev) => {
    if (ev.key === 'Escape' && !pop.hidden) closeEmoji();
  });
  window.addEventListener('resize', () => {
    if (!pop.hidden) closeEmoji();
  });
}
