// The small markdown for server texts: everything is escaped first, then a few line rules apply.
import { esc } from './text.js';

const HEAD_RE = /^(#{1,4}) (.*)$/;
const BULLET_RE = /^[-*•] (.*)$/;
// A numbered item: digits, then "." or ")", then a blank ("1. ", "2) "); a line such as "2026 tahun" is text.
const NUMBER_RE = /^\d+[.)] (.*)$/;
const isNumbered = (line) => NUMBER_RE.test(line);

const LINK_RE = /\[([^\]]+)\]\((https?:\/\/[^\s)]+)\)/g;
// Stands in for a finished link while bold and italic run, so their markup never lands inside an address.
const SLOT = '\u0000';
const SLOT_RE = /\u0000(\d+)\u0000/g;

function emphasis(t) {
  return t
    .replace(/\*\*([^*]+)\*\*/g, '<b>$1</b>')
    .replace(/(^|[^\p{L}\p{N}_*])\*([^*\s](?:[^*]*[^*\s])?)\*(?![\p{L}\p{N}_])/gu, '$1<i>$2</i>');
}

/** Links, bold and italic inside one already escaped line. */
export function mdInline(t) {
  const links = [];
  const rest = String(t).replace(/\u0000/g, '').replace(LINK_RE, (_, label, href) => {
    links.push(`<a class="ext" rel="noopener" href="${href}">${emphasis(label)}</a>`);
    return SLOT + (links.length - 1) + SLOT;
  });
  return emphasis(rest).replace(SLOT_RE, (_, i) => links[Number(i)]);
}

export function md(text) {
  const lines = esc(text).replace(/\r/g, '').split('\n');
  const out = [];
  let para = [];
  let list = null; // {tag, items}
  const endPara = () => {
    if (para.length) out.push('<p>' + para.map(mdInline).join('<br>') + '</p>');
    para = [];
  };
  const endList = () => {
    if (list) out.push(`<${list.tag}>` + list.items.map((i) => '<li>' + mdInline(i) + '</li>').join('') + `</${list.tag}>`);
    list = null;
  };
  for (const raw of lines) {
    const line = raw.trim();
    if (!line) {
      endPara();
      endList();
      continue;
    }
    const h = HEAD_RE.exec(line);
    if (h) {
      endPara();
      endList();
      const tag = h[1].length === 1 ? 'h2' : h[1].length === 2 ? 'h3' : 'h4';
      out.push(`<${tag}>${mdInline(h[2])}</${tag}>`);
      continue;
    }
    const bullet = BULLET_RE.exec(line);
    const numbered = !bullet && isNumbered(line) ? NUMBER_RE.exec(line) : null;
    if (bullet || numbered) {
      const tag = bullet ? 'ul' : 'ol';
      endPara();
      if (list && list.tag !== tag) endList();
      if (!list) list = { tag, items: [] };
      list.items.push((bullet || numbered)[1]);
      continue;
    }
    if (list) list.items[list.items.length - 1] += ' ' + line;
    else para.push(line);
  }
  endPara();
  endList();
  return out.join('');
}

/** A text that is a list: {intro, items}; otherwise null. */
export function mdItems(text) {
  const lines = String(text ?? '')
    .split('\n')
    .map((l) => l.trim())
    .filter(Boolean);
  const isItem = (l) => BULLET_RE.test(l) || isNumbered(l);
  const items = lines.filter(isItem);
  const others = lines.filter((l) => !isItem(l));
  if (!items.length || others.length > 1) return null;
  return { intro: others[0] || '', items: items.map((l) => (BULLET_RE.exec(l) || NUMBER_RE.exec(l))[1]) };
}
