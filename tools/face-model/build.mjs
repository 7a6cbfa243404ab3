// Builds the selfie check's face detector files under ui/vendor/mediapipe/ from the pinned npm packages:
//  - vision_bundle.js: the detector library's ES module, under the name the page imports
//  - wasm/: its WebAssembly runtime (with and without SIMD)
//  - blaze_face_short_range.tflite: the short-range face network of @mediapipe/face_detection with the
//    TFLite model metadata the detector needs (input normalisation) spliced in
// The output is committed, so building the program needs neither npm nor this script.
//   node tools/face-model/build.mjs [output folder]
import { createHash } from 'node:crypto';
import { copyFile, mkdir, readFile, writeFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { table, str, floats, bytes, vec, extern, u8, u32, finish, readRoot, readTable, vectorTargets } from './flatbuf.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const REPO = resolve(here, '../..');
const MODULES = join(REPO, 'node_modules/@mediapipe');

const NETWORK = join(MODULES, 'face_detection/face_detection_short_range.tflite');
const NETWORK_SHA256 = '3bc182eb9f33925d9e58b5c8d59308a760f4adea8f282370e428c51212c26633';
const RUNTIME = ['vision_wasm_internal.js', 'vision_wasm_internal.wasm', 'vision_wasm_nosimd_internal.js', 'vision_wasm_nosimd_internal.wasm'];

// TFLite Model fields (schema.fbs): version 0, operator_codes 1, subgraphs 2, description 3, buffers 4,
// metadata_buffer 5, metadata 6, signature_defs 7. Buffer: data 0. Metadata: name 0, buffer 1.
const MODEL_FIELDS = 8;
const F_VERSION = 0;
const F_BUFFERS = 4;
const F_METADATA = 6;

// Metadata schema (metadata_schema.fbs) union tags.
const CONTENT_FEATURE = 1;
const CONTENT_IMAGE = 2;
const COLOR_RGB = 1;
const UNIT_NORMALIZATION = 1;

/** The ModelMetadata flatbuffer: the network takes RGB in [-1, 1], i.e. (pixel - 127.5) / 127.5. */
export function metadataBlob() {
  const normalization = table([u8(UNIT_NORMALIZATION), table([floats([127.5]), floats([127.5])])]);
  const input = table([
    str('image'),
    str('Input image to be detected. RGB, 128 x 128, values scaled to [-1, 1].'),
    null,
    table([u8(CONTENT_IMAGE), table([u8(COLOR_RGB)])]),
    vec([normalization]),
    table([floats([1]), floats([-1])]),
  ]);
  const output = (name, description) => table([str(name), str(description), null, table([u8(CONTENT_FEATURE), table([])])]);
  const subgraph = table([
    null,
    null,
    vec([input]),
    vec([output('regressors', 'Box and keypoint offsets of the 896 anchors.'), output('classificators', 'Face scores of the 896 anchors.')]),
  ]);
  const root = table([
    str('BlazeFace short range'),
    str('Detects faces close to the camera in a 128 x 128 RGB image.'),
    str('1'),
    vec([subgraph]),
    null,
    str('Apache-2.0'),
    null,
    str('1.0.0'),
  ]);
  return finish(root, 'M001');
}

/**
 * The model with the metadata buffer added: a new root table in front of the unchanged original bytes,
 * reusing its fields, with the buffer list extended by the metadata and a metadata list naming it.
 */
export function withMetadata(model, blob) {
  if (model.subarray(4, 8).toString('ascii') !== 'TFL3') throw new Error('not a TFLite model');
  const root = readRoot(model);
  const oldBuffers = vectorTargets(model, root.target(F_BUFFERS));
  const oldMetadata = vectorTargets(model, root.target(F_METADATA));
  for (const m of oldMetadata) {
    const name = readTable(model, m).target(0);
    if (name && model.subarray(name + 4, name + 4 + model.readUInt32LE(name)).toString() === 'TFLITE_METADATA') {
      throw new Error('the model already has metadata');
    }
  }
  const fields = [];
  for (let id = 0; id < MODEL_FIELDS; id++) {
    if (!root.has(id)) fields.push(null);
    else if (id === F_VERSION) fields.push(u32(root.u32(id)));
    else fields.push(extern(root.target(id)));
  }
  fields[F_BUFFERS] = vec([...oldBuffers.map(extern), table([bytes(blob, 16)])]);
  fields[F_METADATA] = vec([...oldMetadata.map(extern), table([str('TFLITE_METADATA'), u32(oldBuffers.length)])]);
  const front = finish(table(fields), 'TFL3', 16);
  return Buffer.concat([front, model]);
}

export async function buildFaceModel(out = join(REPO, 'ui/vendor/mediapipe')) {
  const network = await readFile(NETWORK);
  const sum = createHash('sha256').update(network).digest('hex');
  if (sum !== NETWORK_SHA256) throw new Error('unexpected face network (sha256 ' + sum + '); check the @mediapipe/face_detection pin');
  await mkdir(join(out, 'wasm'), { recursive: true });
  const model = withMetadata(network, metadataBlob());
  await writeFile(join(out, 'blaze_face_short_range.tflite'), model);
  await copyFile(join(MODULES, 'tasks-vision/vision_bundle.mjs'), join(out, 'vision_bundle.js'));
  for (const f of RUNTIME) await copyFile(join(MODULES, 'tasks-vision/wasm', f), join(out, 'wasm', f));
  return { model: model.length, sha256: createHash('sha256').update(model).digest('hex') };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const r = await buildFaceModel(process.argv[2] ? resolve(process.argv[2]) : undefined);
  console.log('face model: ' + r.model + ' bytes, sha256 ' + r.sha256);
}
