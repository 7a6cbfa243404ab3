// Where the portal's own addresses begin in the page's path.

/** The longest leading part of the path that ends in "/app/", else the path up to its last "/". */
export function appBase(path) {
  const i = path.lastIndexOf('/app/');
  return i >= 0 ? path.slice(0, i + 5) : path.slice(0, path.lastIndexOf('/') + 1);
}
