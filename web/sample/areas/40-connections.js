// Connections of the demo account: Google is offered but not linked, the management update site can be linked.
import { SAMPLE, addRoutes, saveHubLink } from '../core.js';

const HUB_SITE = 'https://hub.contoh-pelicorva.id/';

SAMPLE.hubLinked = false;

function hubRecord() {
  const p = SAMPLE.profile;
  return {
    enabled: true,
    url: HUB_SITE,
    email: p.email,
    available: true,
    connected: !!SAMPLE.hubLinked,
    account: { name: p.name, position: p.job_title, division: p.division },
  };
}

addRoutes(100, [
  [
    'GET',
    '/connections',
    () => ({ google: { configured: true, client_id: null, scopes: '', link: null }, hub: hubRecord() }),
  ],
  [
    'GET POST DELETE',
    '/hub/connect',
    ({ method }) => {
      if (method !== 'GET') {
        SAMPLE.hubLinked = method === 'POST';
        saveHubLink();
      }
      return hubRecord();
    },
  ],
]);

addRoutes(110, [['*', '/google/*', () => ({ linked: false, items: [] })]]);
