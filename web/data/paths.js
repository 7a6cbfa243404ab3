// The one way to build an employee-API path: every value from the address, a link or the server is
// encoded as its own path segment or query value, and a segment that means "." or ".." is refused.

export const TEXT_BAD_PATH = 'Alamat permintaan tidak valid.';

function dotSegment(s) {
  let d = s;
  try {
    d = decodeURIComponent(s);
  } catch {
    /* not decodable: compare the raw text */
  }
  return s === '.' || s === '..' || d === '.' || d === '..';
}

/**
 * Tagged template: apiPath`/news/${id}?limit=${n}`. Values before the "?" become encoded path segments,
 * values after it encoded query values.
 */
export function apiPath(strings, ...values) {
  let out = strings[0];
  let inQuery = out.includes('?');
  values.forEach((v, i) => {
    const s = v === null || v === undefined ? '' : String(v);
    if (!inQuery && (s === '' || dotSegment(s))) throw new Error(TEXT_BAD_PATH);
    out += encodeURIComponent(s) + strings[i + 1];
    if (strings[i + 1].includes('?')) inQuery = true;
  });
  return out;
}

/** `path` with the given query values (null and undefined left out), each encoded. */
export function withQuery(path, params) {
  const parts = Object.entries(params || {})
    .filter(([, v]) => v !== null && v !== undefined)
    .map(([k, v]) => encodeURIComponent(k) + '=' + encodeURIComponent(String(v)));
  return parts.length ? path + (path.includes('?') ? '&' : '?') + parts.join('&') : path;
}
