// The selfie step's markup inside the check-in card.
import { ic } from '../shell/icons.js';
import { esc } from '../ui/text.js';

const TEXT_STEP = '1. Selfie kehadiran';
const TEXT_PHOTO_ALT = 'Selfie check-in hari ini';
export const TEXT_CAM_INTRO = 'Check-in harian butuh selfie dengan wajah terlihat jelas. Kamera tidak boleh ditutup. Kamera baru menyala setelah kamu menekan tombol.';
export const TEXT_CAM_ON = 'Nyalakan kamera';

export function selfieStepHtml() {
  return `<div class="selfie-step">
      <h3>${esc(TEXT_STEP)}</h3>
      <div class="cam-row">
        <div id="cam" class="cam">${ic('camera', 28)}<video id="cam-video" playsinline muted hidden></video><img id="cam-photo" alt="${esc(TEXT_PHOTO_ALT)}" hidden></div>
        <div class="cam-side">
          <div id="cam-warn" class="warn"><span id="cam-msg">${esc(TEXT_CAM_INTRO)}</span></div>
          <button type="button" id="cam-btn" class="btn primary">${ic('camera', 16)}<span id="cam-btn-text">${esc(TEXT_CAM_ON)}</span></button>
        </div>
      </div>
    </div>`;
}
