// The selfie step of the check-in: shown only when the check-in asks for a selfie, and the camera's off switches.
import { hooks } from '../shell/hooks.js';
import { host } from '../data/route.js';
import { SELFIE_REQUIRED } from './config.js';
import { startCamera, releaseCamera, pressCameraButton, cam } from './camera.js';
import { shot } from './shot.js';
import { detectorState, detectFaces } from './detector.js';

for (const e of document.querySelectorAll('.selfie-step')) e.hidden = !SELFIE_REQUIRED;

hooks.selfieEnabled = () => SELFIE_REQUIRED;
hooks.startCamera = () => {
  if (SELFIE_REQUIRED) startCamera();
};
// Window buttons (minimize, close, "later") and the sign-out switch the camera off.
hooks.cameraOff = releaseCamera;

document.getElementById('cam-btn')?.addEventListener('click', pressCameraButton);
document.addEventListener('visibilitychange', () => {
  if (document.hidden) releaseCamera();
});
window.addEventListener('pagehide', releaseCamera);

if (host) {
  try {
    Promise.resolve(host.listen('portal-hidden', () => releaseCamera())).catch(() => {});
  } catch {
    /* no events: the page's own visibility still switches the camera off */
  }
  // Minimized from the taskbar or by keyboard: the window reports it after a resize.
  const win = host.window;
  if (win && typeof win.onResized === 'function' && typeof win.isMinimized === 'function') {
    try {
      Promise.resolve(
        win.onResized(() => {
          if (cam.camState !== 'live') return;
          Promise.resolve(win.isMinimized())
            .then((min) => {
              if (min) releaseCamera();
            })
            .catch(() => {});
        }),
      ).catch(() => {});
    } catch {
      /* resize notices refused */
    }
  }
}

if (__TEST__) window.__selfie = { cam, shot, releaseCamera, startCamera, detectorState, detectFaces };
