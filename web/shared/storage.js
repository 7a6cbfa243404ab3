// Browser storage that never throws: a store that refuses behaves as an empty one.

function store(kind) {
  try {
    return globalThis[kind] || null;
  } catch {
    return null;
  }
}

function wrap(kind) {
  return {
    get(key) {
      try {
        const s = store(kind);
        return s ? s.getItem(key) : null;
      } catch {
        return null;
      }
    },
    set(key, value) {
      try {
        store(kind)?.setItem(key, String(value));
      } catch {
        /* storage full or refused: nothing is kept */
      }
    },
    remove(key) {
      try {
        store(kind)?.removeItem(key);
      } catch {
        /* refused: nothing to remove */
      }
    },
  };
}

export const local = wrap('localStorage');
export const session = wrap('sessionStorage');
