// The selfie camera: on only between the press that starts it and the photo, checked every 150 ms for one
// clear, centred face, and switched off whenever the window goes away.
import { TEXT_CAM_ON } from './camera-box.js';
import { judgeFrame, lensCovered, lumaStats } from './judge.js';
import { detectorState, loadDetector, detectFaces } from './detector.js';
import { shot, updateSubmit } from './shot.js';

const TEXT_NO_CAMERA_API = 'Kamera tidak tersedia di perangkat ini.';
const TEXT_DENIED = 'Akses kamera ditolak. Izinkan kamera untuk Pelicorva Portal, lalu coba lagi.';
const TEXT_NOT_FOUND = 'Kamera tidak ditemukan. Sambungkan webcam, lalu coba lagi.';
const TEXT_BUSY = 'Kamera tidak bisa dinyalakan. Tutup aplikasi lain yang memakai kamera, lalu coba lagi.';
const TEXT_LIVE = 'Kamera menyala. Memeriksa wajahmu…';
const TEXT_TAKE = 'Ambil foto';
const TEXT_RETAKE = 'Ulangi foto';
const TEXT_CHECK_ERROR = 'Pemeriksa wajah bermasalah. Coba nyalakan ulang kamera.';
const TEXT_HOLD = 'Tahan sebentar…';
const TEXT_TAKEN = 'Wajah terverifikasi. Selfie sudah diambil dan kamera sudah mati.';
const TEXT_RELEASED = 'Kamera dimatikan karena jendela ditutup. Nyalakan lagi untuk mengambil selfie.';

const CHECK_MS = 150;
const READY_FRAMES = 4;

export const cam = {
  camState: 'idle', // idle | live | done
  camStream: null,
  goodFrames: 0,
  lastVerdict: null,
  checkTimer: null,
};

let previous = null; // the photo taken before this live session
let probe = null; // 64 x 48 canvas, reused for every frame

const $ = (id) => document.getElementById(id);

function camMessage(kind, text) {
  const box = $('cam-warn');
  if (box) box.className = 'warn' + (kind ? ' ' + kind : '');
  const msg = $('cam-msg');
  if (msg) msg.textContent = text;
}

function setButton(text, primary, enabled) {
  const btn = $('cam-btn');
  if (!btn) return;
  btn.disabled = !enabled;
  btn.classList.toggle('primary', primary);
  const t = $('cam-btn-text');
  if (t) t.textContent = text;
}

function coveredNow(video) {
  if (!probe) {
    probe = document.createElement('canvas');
    probe.width = 64;
    probe.height = 48;
  }
  const ctx = probe.getContext('2d', { willReadFrequently: true });
  ctx.drawImage(video, 0, 0, 64, 48);
  return lensCovered(lumaStats(ctx.getImageData(0, 0, 64, 48).data));
}

function ready() {
  return cam.goodFrames >= READY_FRAMES;
}

export function checkCamera() {
  const video = $('cam-video');
  if (cam.camState !== 'live' || !video || video.readyState < 2 || !video.videoWidth) return;
  let verdict;
  try {
    const covered = coveredNow(video);
    const state = detectorState();
    const faces = !covered && state === 'ready' ? detectFaces(video) : [];
    verdict = judgeFrame({ covered, detector: state, faces, videoWidth: video.videoWidth, videoHeight: video.videoHeight });
  } catch (e) {
    console.error(e);
    verdict = { pass: false, text: TEXT_CHECK_ERROR };
  }
  cam.goodFrames = verdict.pass ? cam.goodFrames + 1 : 0;
  const ok = ready();
  const btn = $('cam-btn');
  if (btn) btn.disabled = !ok;
  const box = $('cam');
  box?.classList.toggle('good', ok);
  box?.classList.toggle('bad', !verdict.pass);
  const text = verdict.pass && !ok ? TEXT_HOLD : verdict.text;
  if (text !== cam.lastVerdict) {
    cam.lastVerdict = text;
    camMessage(ok ? 'ok' : verdict.pass ? '' : 'err', text);
  }
}

/** Switches the camera off: checks, tracks and the preview. */
export function stopCamera() {
  clearInterval(cam.checkTimer);
  cam.checkTimer = null;
  cam.goodFrames = 0;
  cam.lastVerdict = null;
  const box = $('cam');
  box?.classList.remove('good', 'bad', 'on');
  if (cam.camStream) for (const t of cam.camStream.getTracks()) t.stop();
  cam.camStream = null;
  const video = $('cam-video');
  if (video) {
    video.srcObject = null;
    video.hidden = true;
  }
}

export async function startCamera() {
  const media = navigator.mediaDevices;
  if (!media || typeof media.getUserMedia !== 'function') {
    camMessage('err', TEXT_NO_CAMERA_API);
    return;
  }
  if (cam.camState === 'live') return;
  setButton($('cam-btn-text')?.textContent || TEXT_CAM_ON, true, false);
  let stream;
  try {
    stream = await media.getUserMedia({ video: { width: 640, height: 480, facingMode: 'user' }, audio: false });
  } catch (e) {
    const name = e && e.name;
    camMessage('err', name === 'NotAllowedError' || name === 'SecurityError' ? TEXT_DENIED : name === 'NotFoundError' || name === 'OverconstrainedError' ? TEXT_NOT_FOUND : TEXT_BUSY);
    setButton(shot.selfie ? TEXT_RETAKE : TEXT_CAM_ON, !shot.selfie, true);
    updateSubmit();
    return;
  }
  cam.camStream = stream;
  cam.camState = 'live';
  // A retake drops the earlier photo from the check-in, but a release before the new one is taken brings it back.
  if (shot.selfie) previous = shot.selfie;
  shot.selfie = null;
  const photo = $('cam-photo');
  if (photo) {
    photo.hidden = true;
    photo.removeAttribute('src');
  }
  const video = $('cam-video');
  if (video) {
    video.srcObject = stream;
    video.hidden = false;
    video.play().catch(() => {});
  }
  $('cam')?.classList.add('on');
  setButton(TEXT_TAKE, true, false);
  cam.lastVerdict = TEXT_LIVE;
  camMessage('', TEXT_LIVE);
  loadDetector();
  clearInterval(cam.checkTimer);
  cam.checkTimer = setInterval(checkCamera, CHECK_MS);
  updateSubmit();
  // The window may have gone away while the camera was being asked for: no release could act then, so the
  // camera must not stay on behind a hidden window.
  if (document.hidden) releaseCamera();
}

export function capture() {
  const video = $('cam-video');
  if (cam.camState !== 'live' || !ready() || !video) return;
  const canvas = document.createElement('canvas');
  canvas.width = 480;
  canvas.height = 360;
  const ctx = canvas.getContext('2d');
  // Mirrored like the preview, so the photo looks the way the employee saw it.
  ctx.translate(480, 0);
  ctx.scale(-1, 1);
  ctx.drawImage(video, 0, 0, 480, 360);
  shot.selfie = canvas.toDataURL('image/jpeg', 0.85);
  previous = null;
  stopCamera();
  const photo = $('cam-photo');
  if (photo) {
    photo.src = shot.selfie;
    photo.hidden = false;
  }
  cam.camState = 'done';
  setButton(TEXT_RETAKE, false, true);
  camMessage('ok', TEXT_TAKEN);
  updateSubmit();
}

/** Switches a live camera off when the window goes away; a photo already taken is kept. */
export function releaseCamera() {
  if (cam.camState !== 'live') return;
  stopCamera();
  if (previous) {
    shot.selfie = previous;
    previous = null;
    const photo = $('cam-photo');
    if (photo) {
      photo.src = shot.selfie;
      photo.hidden = false;
    }
  }
  cam.camState = shot.selfie ? 'done' : 'idle';
  setButton(shot.selfie ? TEXT_RETAKE : TEXT_CAM_ON, !shot.selfie, true);
  camMessage('', TEXT_RELEASED);
  updateSubmit();
}

/** The camera button: the shutter while live, otherwise it turns the camera (back) on. */
export function pressCameraButton() {
  if (cam.camState === 'live') capture();
  else startCamera();
}
