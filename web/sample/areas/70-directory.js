// The colleague directory.
import { SAMPLE, addRoutes } from '../core.js';

addRoutes(170, [
  [
    'GET',
    '/directory',
    ({ query }) => {
      const q = (query.q || '').toLowerCase();
      const all = SAMPLE.people.map((p) => (p.id === SAMPLE.profile.id && !SAMPLE.profile.show_phone ? { ...p, phone: null } : p));
      const list = all.filter(
        (p) =>
          (!query.division || p.division === query.division) &&
          [p.name, p.nickname, p.job_title, p.email, p.division].join(' ').toLowerCase().includes(q),
      );
      const offset = parseInt(query.offset, 10) || 0;
      const limit = parseInt(query.limit, 10) || 20;
      const items = list.slice(offset, offset + limit).map(({ birthday: _b, anniversary: _a, ...p }) => p);
      return { items, total: list.length, divisions: [...new Set(SAMPLE.people.map((p) => p.division))] };
    },
  ],
]);
