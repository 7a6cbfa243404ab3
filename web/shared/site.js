// Addresses of the company's own sites that the pages name.

/** The portal site's host (download page, update notices). */
export const PORTAL_HOST = 'portal.pelicorva.id';
export const DOWNLOAD_PAGE = PORTAL_HOST + '/unduh/desktop';
/** The reporting app behind the side menu's "Kivesta" entry. */
export const KIVESTA_URL = 'https://kivesta.pelicorva.id/';
