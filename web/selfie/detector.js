// The face detector, loaded once per page from the vendored runtime on first use. Its state never goes back:
// once failed, the page keeps the shutter closed until it is opened again.

const MODEL = 'blaze_face_short_range.tflite';

let state = 'none'; // none | loading | ready | failed
let detector = null;
let lastStamp = 0;

export function detectorState() {
  return state;
}

export function loadDetector() {
  if (state !== 'none') return;
  state = 'loading';
  const base = new URL('vendor/mediapipe/', document.baseURI).href;
  (async () => {
    const vision = await import(base + 'vision_bundle.js');
    const files = await vision.FilesetResolver.forVisionTasks(base + 'wasm');
    detector = await vision.FaceDetector.createFromOptions(files, {
      baseOptions: { modelAssetPath: base + MODEL, delegate: 'CPU' },
      runningMode: 'VIDEO',
      minDetectionConfidence: 0.5,
    });
    state = 'ready';
  })().catch((e) => {
    state = 'failed';
    console.error(e);
  });
}

/** The faces in the video's current frame: {x, y, width, height, score} in video pixels. */
export function detectFaces(video) {
  // Video mode wants strictly increasing time stamps.
  const now = Math.max(performance.now(), lastStamp + 1);
  lastStamp = now;
  const result = detector.detectForVideo(video, now);
  return (result && Array.isArray(result.detections) ? result.detections : []).map((d) => {
    const b = d.boundingBox || {};
    const c = Array.isArray(d.categories) && d.categories[0] ? d.categories[0] : {};
    return { x: Number(b.originX) || 0, y: Number(b.originY) || 0, width: Number(b.width) || 0, height: Number(b.height) || 0, score: Number(c.score) || 0 };
  });
}
