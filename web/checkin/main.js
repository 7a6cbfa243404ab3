// The daily check-in area: the card that gates the portal, the week strip, the emoji styles and the Mood Meter.
import { hooks } from '../shell/hooks.js';
import { shown } from '../shell/dom.js';
import { initCard } from './card.js';
import { finishCheckin, restoreLocalCheckin, sendCheckin, nudgeCheckin, TEXT_NOT_DONE } from './gate.js';
import { checkin, saveLocalCheckin } from './state.js';
import { initMeter, renderMeter, mostFrequent } from './meter.js';
import { setEmojiStyle } from './card.js';
import { weekDays } from './week.js';

initCard(sendCheckin);
initMeter();
const status = document.getElementById('status-mood');
if (status && !status.textContent) status.textContent = TEXT_NOT_DONE;

hooks.finishCheckin = finishCheckin;
hooks.restoreLocalCheckin = restoreLocalCheckin;
hooks.nudgeCheckin = nudgeCheckin;
// The preview opened from disk may jump straight to a view: it checks in for the tab first.
hooks.localCheckin = (mood) => {
  saveLocalCheckin(mood, null);
  finishCheckin(mood, null);
};

// While the card is up, search and the menu button only nudge it (the sign-in card makes them inert).
document.addEventListener(
  'click',
  (e) => {
    const t = e.target instanceof Element ? e.target.closest('#search-open, #nav-toggle') : null;
    if (!t || !shown('welcome') || shown('signin')) return;
    e.stopImmediatePropagation();
    nudgeCheckin();
  },
  true,
);

if (__TEST__) window.__checkin = { checkin, finishCheckin, setEmojiStyle, renderMeter, mostFrequent, weekDays };
