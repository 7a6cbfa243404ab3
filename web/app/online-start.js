// Boot step: the status bar's online state.
import { initOnline } from '../data/online.js';

initOnline();
