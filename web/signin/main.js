// Sign-in, sign-out and the employee's identity on the page.
import { hooks } from '../shell/hooks.js';
import { initSignin, showSignin } from './card.js';
import { initSignout, applySwitchAdmin } from './signout.js';
import { applyIdentity, setGreeting, me, greetSources, setMyPhoto } from './identity.js';
import { demoRole, applyDemoRole } from './demo.js';

initSignin();
initSignout();
setGreeting(me.myNick);

hooks.showSignin = showSignin;
hooks.applyIdentity = applyIdentity;
hooks.applySwitchAdmin = applySwitchAdmin;

if (__TEST__) window.__signin = { me, greetSources, setGreeting, applyIdentity, setMyPhoto, demoRole, applyDemoRole };
