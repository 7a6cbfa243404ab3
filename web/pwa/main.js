// pwa.js: the installable web app's part of the page. Nothing runs here yet; the file exists so every
// page load finds it.
export {};
