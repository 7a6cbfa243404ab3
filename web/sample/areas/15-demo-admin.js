// The person the "Demo admin" role signs in as: the sample HC business partner, with a profile of her own.
import { SAMPLE } from '../core.js';

if (SAMPLE.adminProfile) {
  Object.assign(SAMPLE.adminProfile, {
    id: 'hc1',
    name: 'Dewi Anggraeni',
    nickname: 'Dewi',
    job_title: 'HC Business Partner',
    division: 'Human Capital',
    email: SAMPLE.adminProfile.email.replace(/^[^@]*/, 'dewi'),
    bio: 'Mengurus kabar, acara dan komunitas kantor.',
  });
}
