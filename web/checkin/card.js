// The check-in card: the mood buttons, the word chips, the note and the send button, and the emoji style pickers.
import { ic } from '../shell/icons.js';
import { esc } from '../ui/text.js';
import { MOODS, STYLES, face, faceSrc, moodOf, currentStyle, storeStyle } from './moods.js';
import { checkin } from './state.js';
import { renderWeek, renderHomeMood } from './week.js';
import { SELFIE_REQUIRED } from '../selfie/config.js';
import { shot, onShotChange } from '../selfie/shot.js';
import { selfieStepHtml } from '../selfie/camera-box.js';

const TEXT_LEAD = 'Check-in dulu dengan memilih suasana hatimu. Setelah itu ruangmu siap dengan kabar dan agenda kantor hari ini.';
const TEXT_LATER = 'Nanti saja, kecilkan';
const TEXT_FORM_HEAD = 'Check-in harian';
const TEXT_REQUIRED = 'Wajib';
const TEXT_MOOD_STEP = 'Bagaimana perasaanmu pagi ini?';
const TEXT_NOTE = 'Ada yang mau diceritakan? (opsional)';
export const TEXT_SEND = 'Kirim check-in & masuk ke ruangmu';
const TEXT_PICK_MOOD = 'Pilih perasaanmu dulu';
const TEXT_TAKE_SELFIE = 'Ambil selfie dulu';
const TEXT_STYLE_LABEL = 'Gaya emoji ';

const $ = (id) => document.getElementById(id);

/** Draws the card into the `welcome` overlay; called once at load. */
export function drawCard() {
  const box = $('welcome');
  if (!box) return;
  box.innerHTML = `<div class="welcome-in">
  <div class="w-hero">
    <span class="w-logo"><img class="logo-light" src="brand/intranet-logo.png" alt="Pelicorva Portal" height="26"><img class="logo-dark" src="brand/intranet-logo-dark.png" alt="Pelicorva Portal" height="26"></span>
    <div id="welcome-date" class="w-date"></div>
    <h1 id="welcome-greet" class="w-greet"></h1>
    <p class="w-lead">${esc(TEXT_LEAD)}</p>
    <ul id="welcome-list" class="w-list" hidden></ul>
    <button type="button" id="welcome-later" class="btn w-later">${ic('min', 16)}<span>${esc(TEXT_LATER)}</span></button>
    <img id="w-mascot" class="w-mascot" src="${esc(faceSrc('semangat'))}" alt="" draggable="false">
  </div>
  <form id="checkin" class="w-form" novalidate>
    <div class="w-head"><h2>${esc(TEXT_FORM_HEAD)}</h2><span class="pill">${esc(TEXT_REQUIRED)}</span></div>
    ${selfieStepHtml()}
    <div class="step-head"><h3 id="mood-step">${SELFIE_REQUIRED ? '2. ' : ''}${esc(TEXT_MOOD_STEP)}</h3><div class="style-pick compact"></div></div>
    <div id="moods" class="moods"></div>
    <div id="mood-words" class="mood-words" hidden></div>
    <textarea id="mood-note" class="mood-note" rows="3" maxlength="1000" placeholder="${esc(TEXT_NOTE)}"></textarea>
    <button type="submit" id="checkin-send" class="btn primary checkin-send" disabled>${esc(TEXT_PICK_MOOD)}</button>
    <p id="checkin-hint" class="checkin-hint" role="status"></p>
  </form>
</div>`;
  for (const e of box.querySelectorAll('.selfie-step')) e.hidden = !SELFIE_REQUIRED;
  box.setAttribute('data-style', currentStyle());
}

export function renderMoods() {
  const box = $('moods');
  if (!box) return;
  box.classList.toggle('has', !!checkin.mood);
  box.innerHTML = MOODS.map(
    (m) =>
      `<button type="button" class="mood" data-mood="${m.key}" aria-pressed="${checkin.mood === m.key}" style="--mc:${m.color}">${face(m.key, 76, undefined, true)}<span>${esc(m.label)}</span></button>`,
  ).join('');
  const mascot = $('w-mascot');
  if (mascot) mascot.src = faceSrc(checkin.mood || 'semangat');
  $('welcome')?.setAttribute('data-style', currentStyle());
}

function renderWords() {
  const box = $('mood-words');
  if (!box) return;
  const mood = moodOf(checkin.mood);
  box.hidden = !mood;
  box.innerHTML = mood
    ? mood.words.map((w) => `<button type="button" class="wchip" data-word="${esc(w)}" aria-pressed="${checkin.word === w}">${esc(w)}</button>`).join('')
    : '';
}

export function updateSubmit() {
  const btn = $('checkin-send');
  if (!btn) return;
  const needShot = SELFIE_REQUIRED && !shot.selfie;
  btn.disabled = !checkin.mood || needShot;
  btn.textContent = needShot ? TEXT_TAKE_SELFIE : !checkin.mood ? TEXT_PICK_MOOD : TEXT_SEND;
}

function chooseMood(key) {
  if (!moodOf(key)) return;
  checkin.mood = key;
  checkin.word = null;
  renderMoods();
  renderWords();
  updateSubmit();
}

function chooseWord(w) {
  checkin.word = checkin.word === w ? null : w;
  for (const c of document.querySelectorAll('#mood-words .wchip')) c.setAttribute('aria-pressed', String(c.getAttribute('data-word') === checkin.word));
}

export function renderStylePickers() {
  const style = currentStyle();
  for (const box of document.querySelectorAll('.style-pick')) {
    const compact = box.classList.contains('compact');
    box.innerHTML = STYLES.map(
      ([id, name]) =>
        `<button type="button" class="style-opt" data-style="${id}" aria-pressed="${id === style}" title="${esc(name)}" aria-label="${esc(TEXT_STYLE_LABEL + name)}">` +
        `<img src="${esc(faceSrc('semangat', id, true))}" width="${compact ? 24 : 30}" height="${compact ? 24 : 30}" alt="" draggable="false">${compact ? '' : `<span>${esc(name)}</span>`}</button>`,
    ).join('');
  }
}

/** Stores and applies a style everywhere its pictures show. */
export function setEmojiStyle(style) {
  if (!storeStyle(style)) return;
  renderStylePickers();
  renderMoods();
  renderWeek(checkin.todayMood);
  renderHomeMood();
}

export function initCard(onSend) {
  drawCard();
  renderMoods();
  renderStylePickers();
  renderWeek();
  updateSubmit();
  onShotChange(updateSubmit);
  $('checkin')?.addEventListener('submit', (e) => {
    e.preventDefault();
    onSend();
  });
  document.addEventListener('click', (e) => {
    const t = e.target instanceof Element ? e.target : null;
    if (!t) return;
    const opt = t.closest('.style-opt[data-style]');
    if (opt) return setEmojiStyle(opt.getAttribute('data-style'));
    const moodBtn = t.closest('#moods .mood[data-mood]');
    if (moodBtn) return chooseMood(moodBtn.getAttribute('data-mood'));
    const chip = t.closest('#mood-words .wchip[data-word]');
    if (chip) chooseWord(chip.getAttribute('data-word'));
  });
}
