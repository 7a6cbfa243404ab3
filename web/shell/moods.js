// The five moods of the check-in, calmest last but one.
export const MOODS = ['tegang', 'lelah', 'biasa', 'tenang', 'semangat'];

/** The three words offered for each mood. */
export const MOOD_WORDS = {
  tegang: ['Cemas', 'Kesal', 'Tertekan'],
  lelah: ['Capek', 'Sedih', 'Jenuh'],
  biasa: ['Netral', 'Fokus', 'Datar'],
  tenang: ['Santai', 'Lega', 'Puas'],
  semangat: ['Antusias', 'Senang', 'Optimis'],
};
