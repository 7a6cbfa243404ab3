// Whether the daily check-in asks for a presence selfie. Off: the card asks for a mood only and no photo is sent.
// Page tests switch the step on through the test build only; the shipped build folds this to false.
export const SELFIE_REQUIRED = __TEST__ ? globalThis.__selfieRequired === true : false;
