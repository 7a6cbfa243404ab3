// A small flatbuffer writer and reader, enough to add model metadata to a TFLite file without generated code.
// The writer lays objects out top-down: a table first, then the objects it refers to, so every offset points
// forward as the format requires. Values:
//   table(fields)        fields indexed by field id: null, u8(v), u32(v), or a reference value below
//   str(text), floats([...]), bytes(buf, align), vec([...tables or externs])
//   extern(position)      an object that already exists at `position` of a file that will follow this one

export const u8 = (v) => ({ kind: 'u8', v });
export const u32 = (v) => ({ kind: 'u32', v });
export const table = (fields) => ({ kind: 'table', fields });
export const str = (text) => ({ kind: 'str', text });
export const floats = (list) => ({ kind: 'floats', list });
export const bytes = (buf, align = 4) => ({ kind: 'bytes', buf, align });
export const vec = (items) => ({ kind: 'vec', items });
export const extern = (pos) => ({ kind: 'extern', pos });

const isRef = (f) => f && f.kind !== 'u8' && f.kind !== 'u32';

class Writer {
  constructor() {
    this.buf = Buffer.alloc(1024);
    this.len = 0;
    this.externs = []; // {at, pos}: offsets into the file that will follow
  }
  grow(n) {
    while (this.len + n > this.buf.length) this.buf = Buffer.concat([this.buf, Buffer.alloc(this.buf.length)]);
  }
  pad(align, extra = 0) {
    while ((this.len + extra) % align) this.put8(0);
  }
  put8(v) {
    this.grow(1);
    this.buf.writeUInt8(v, this.len);
    this.len += 1;
  }
  put16(v) {
    this.grow(2);
    this.buf.writeUInt16LE(v, this.len);
    this.len += 2;
  }
  put32(v) {
    this.grow(4);
    this.buf.writeUInt32LE(v >>> 0, this.len);
    this.len += 4;
  }
  putF32(v) {
    this.grow(4);
    this.buf.writeFloatLE(v, this.len);
    this.len += 4;
  }
  patch(at, target) {
    this.buf.writeUInt32LE(target - at, at);
  }
  /** Writes a reference slot's target and fills in the slot. */
  resolve(at, obj) {
    if (obj.kind === 'extern') {
      this.externs.push({ at, pos: obj.pos });
      return;
    }
    this.patch(at, this.write(obj));
  }
  /** Writes an object and returns its position (a table's, a vector's or a string's). */
  write(obj) {
    switch (obj.kind) {
      case 'table': {
        const fields = obj.fields;
        const present = fields.map((f, i) => (f ? i : -1)).filter((i) => i >= 0);
        this.pad(2);
        const vtPos = this.len;
        const vtSize = 4 + 2 * fields.length;
        // The table follows the vtable, 4-aligned.
        const gap = (4 - ((vtPos + vtSize) % 4)) % 4;
        const tablePos = vtPos + vtSize + gap;
        this.put16(vtSize);
        this.put16(4 + 4 * present.length);
        let slot = 4;
        const slots = {};
        for (let i = 0; i < fields.length; i++) {
          if (fields[i]) {
            slots[i] = slot;
            this.put16(slot);
            slot += 4;
          } else this.put16(0);
        }
        for (let i = 0; i < gap; i++) this.put8(0);
        this.put32(tablePos - vtPos); // soffset: vtable = table - soffset
        const refs = [];
        for (const i of present) {
          const f = fields[i];
          if (f.kind === 'u8') {
            this.put8(f.v);
            this.put8(0);
            this.put16(0);
          } else if (f.kind === 'u32') this.put32(f.v);
          else {
            refs.push([this.len, f]);
            this.put32(0);
          }
        }
        for (const [at, f] of refs) this.resolve(at, f);
        return tablePos;
      }
      case 'str': {
        const b = Buffer.from(obj.text, 'utf8');
        this.pad(4);
        const pos = this.len;
        this.put32(b.length);
        for (const x of b) this.put8(x);
        this.put8(0);
        return pos;
      }
      case 'floats': {
        this.pad(4);
        const pos = this.len;
        this.put32(obj.list.length);
        for (const v of obj.list) this.putF32(v);
        return pos;
      }
      case 'bytes': {
        this.pad(Math.max(4, obj.align), 4); // the data after the length is aligned
        const pos = this.len;
        this.put32(obj.buf.length);
        this.grow(obj.buf.length);
        obj.buf.copy(this.buf, this.len);
        this.len += obj.buf.length;
        return pos;
      }
      case 'vec': {
        this.pad(4);
        const pos = this.len;
        this.put32(obj.items.length);
        const slots = obj.items.map(() => {
          const at = this.len;
          this.put32(0);
          return at;
        });
        obj.items.forEach((item, i) => this.resolve(slots[i], item));
        return pos;
      }
      default:
        throw new Error('cannot write ' + obj.kind);
    }
  }
}

/**
 * Serialises `root` behind a 4-byte root offset and a file identifier. With `followingAlign`, the result is
 * padded to that multiple and every extern offset points into the file that is appended after it.
 */
export function finish(root, ident, followingAlign = 0) {
  const w = new Writer();
  w.put32(0);
  for (const c of Buffer.from(ident, 'ascii')) w.put8(c);
  const rootPos = w.write(root);
  w.patch(0, rootPos);
  if (followingAlign) w.pad(followingAlign);
  const front = w.len;
  for (const { at, pos } of w.externs) w.patch(at, front + pos);
  return Buffer.from(w.buf.subarray(0, w.len));
}

/** Reads the root table of a flatbuffer: field positions and the targets of offset fields. */
export function readRoot(buf) {
  const tablePos = buf.readUInt32LE(0);
  return readTable(buf, tablePos);
}

export function readTable(buf, tablePos) {
  const vt = tablePos - buf.readInt32LE(tablePos);
  const vtSize = buf.readUInt16LE(vt);
  const fieldPos = (id) => {
    const at = vt + 4 + 2 * id;
    if (at + 2 > vt + vtSize) return 0;
    const off = buf.readUInt16LE(at);
    return off ? tablePos + off : 0;
  };
  return {
    pos: tablePos,
    has: (id) => fieldPos(id) !== 0,
    u32: (id) => (fieldPos(id) ? buf.readUInt32LE(fieldPos(id)) : 0),
    /** The position an offset field points at, or 0. */
    target: (id) => (fieldPos(id) ? fieldPos(id) + buf.readUInt32LE(fieldPos(id)) : 0),
  };
}

/** Positions of the elements of a vector of tables at `vecPos`. */
export function vectorTargets(buf, vecPos) {
  if (!vecPos) return [];
  const n = buf.readUInt32LE(vecPos);
  const out = [];
  for (let i = 0; i < n; i++) {
    const at = vecPos + 4 + 4 * i;
    out.push(at + buf.readUInt32LE(at));
  }
  return out;
}
