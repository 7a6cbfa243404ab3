// The rules a frame must pass before the selfie may be taken: an uncovered lens and exactly one clear,
// close, centred face. Pure functions over numbers, so the thresholds are testable without a camera.

export const TEXT_COVERED = 'Kamera tertutup atau terlalu gelap. Buka penutup kamera, lalu hadapkan wajahmu.';
export const TEXT_DETECTOR_FAILED = 'Pemeriksa wajah gagal dimuat. Tutup lalu buka lagi aplikasinya.';
export const TEXT_DETECTOR_LOADING = 'Menyiapkan pemeriksa wajah…';
export const TEXT_NO_FACE = 'Wajah belum terlihat. Hadapkan wajah ke kamera dan jangan ditutup.';
export const TEXT_MANY_FACES = 'Terlihat lebih dari satu wajah. Selfie harus sendiri.';
export const TEXT_UNCLEAR = 'Wajah kurang jelas atau tertutup. Lepas masker, tangan, atau penutup lain.';
export const TEXT_TOO_FAR = 'Wajah terlalu jauh. Dekatkan ke kamera.';
export const TEXT_OFF_CENTRE = 'Posisikan wajah di tengah kamera.';
export const TEXT_PASS = 'Wajah terlihat jelas. Silakan ambil foto.';

export const MIN_SCORE = 0.8;
export const MIN_WIDTH = 0.22;

/** Mean and spread of the luma of RGBA pixels (the probe's image data). */
export function lumaStats(rgba) {
  const n = Math.floor(rgba.length / 4);
  if (!n) return { mean: 0, spread: 0 };
  let sum = 0;
  let sq = 0;
  for (let i = 0; i < n * 4; i += 4) {
    const y = 0.299 * rgba[i] + 0.587 * rgba[i + 1] + 0.114 * rgba[i + 2];
    sum += y;
    sq += y * y;
  }
  const mean = sum / n;
  return { mean, spread: Math.sqrt(Math.max(0, sq / n - mean * mean)) };
}

/** A dark or featureless frame means the lens is covered. */
export function lensCovered({ mean, spread }) {
  return mean < 30 || spread < 7;
}

/**
 * Judges one frame. `faces` is a list of {x, y, width, height, score} in video pixels.
 * Returns {pass, text}; the first rule that fails decides the text.
 */
export function judgeFrame({ covered, detector, faces, videoWidth, videoHeight }) {
  const fail = (text) => ({ pass: false, text });
  if (covered) return fail(TEXT_COVERED);
  if (detector === 'failed') return fail(TEXT_DETECTOR_FAILED);
  if (detector !== 'ready') return fail(TEXT_DETECTOR_LOADING);
  const list = Array.isArray(faces) ? faces : [];
  if (list.length === 0) return fail(TEXT_NO_FACE);
  if (list.length > 1) return fail(TEXT_MANY_FACES);
  const f = list[0];
  if (!(f.score >= MIN_SCORE)) return fail(TEXT_UNCLEAR);
  if (f.width < MIN_WIDTH * videoWidth) return fail(TEXT_TOO_FAR);
  const cx = (f.x + f.width / 2) / videoWidth;
  const cy = (f.y + f.height / 2) / videoHeight;
  if (cx < 0.25 || cx > 0.75 || cy < 0.2 || cy > 0.8) return fail(TEXT_OFF_CENTRE);
  return { pass: true, text: TEXT_PASS };
}
