// bridge.js: defined only when the page is served over the web.
import { hostApi, isWebOrigin } from '../shared/runmode.js';
import { PORTAL_SSO, readReturn } from './sso.js';
import { PortalWeb } from './commands.js';
import { handOver, readToken } from './token.js';

if (isWebOrigin()) {
  readReturn();
  window.PORTAL_SSO = PORTAL_SSO;
  window.PortalWeb = PortalWeb;
  if (hostApi()) {
    // Only an account is handed over at load; clearing the desktop's connection takes a sign-out.
    const token = readToken();
    if (token) handOver(token);
  } else {
    document.documentElement.classList.add('web');
  }
}
