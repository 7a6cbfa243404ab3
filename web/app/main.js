// app.js: the page script. Runs once at load, after bridge.js. Modules run in the order they are imported,
// and this order is the boot order of the portal; an area that lands later takes its place in this list.
import './shell-start.js'; // icons, router, drawer, clicks, keys, window controls and the command route
import '../checkin/main.js'; // check-in rendering
import '../selfie/main.js'; // selfie set-up
import './online-start.js'; // online state of the status bar
import '../signin/main.js'; // sign-in card and the greeting with the placeholder name
import './display-start.js'; // display functions and the page-update watcher
import 'portal:samples'; // the demo data layer
import 'portal:views'; // each view's section, registering its loader
import './boot-calls.js'; // settings, side rail, the boot calls, looks, preview hooks
