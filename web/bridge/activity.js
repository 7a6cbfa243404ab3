// The server's day summary in the shape the desktop program's activity_today answers with.

function secondsOf(hm) {
  if (typeof hm !== 'string' || hm === '') return null;
  const [h, m] = hm.split(':').map((x) => parseInt(x, 10));
  return (h || 0) * 3600 + (m || 0) * 60;
}

function pad2(n) {
  return String(n).padStart(2, '0');
}

export function convertDay(day) {
  const d = day || {};
  const apps = Array.isArray(d.apps) ? d.apps.map((a) => ({ ...a })) : [];
  const timeline = Array.isArray(d.timeline) ? d.timeline : [];
  const sum = (cat) => apps.filter((a) => a.category === cat).reduce((s, a) => s + (Number(a.seconds) || 0), 0);
  const spans = timeline.map((t) => ({ kind: t.kind, start: secondsOf(t.start), end: secondsOf(t.end) }));
  let lastSync = null;
  if (d.updated_at) {
    const t = new Date(d.updated_at);
    if (!isNaN(t)) lastSync = pad2(t.getHours()) + '.' + pad2(t.getMinutes());
  }
  return {
    tracking: true,
    readonly: true,
    configured: true,
    paused: false,
    date: d.date,
    first_seen: secondsOf(d.first_seen),
    last_seen: secondsOf(d.last_seen),
    work_seconds: sum('work'),
    other_seconds: sum('other'),
    idle_seconds: spans.filter((s) => s.kind === 'idle').reduce((s, t) => s + ((t.end || 0) - (t.start || 0)), 0),
    apps: apps.sort((a, b) => (Number(b.seconds) || 0) - (Number(a.seconds) || 0)),
    timeline: spans,
    last_sync: lastSync,
    sync_error: null,
  };
}
