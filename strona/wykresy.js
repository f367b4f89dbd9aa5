// The page's charts, plain SVG: bars of one or two series over labels, as
// wide as their box whatever its width (a phone's 360 px too: the bars get
// narrower, the labels go in two rows or every few), an image with its own
// description for a screen reader.
"use strict";

const SVG = "http://www.w3.org/2000/svg";

function element(nazwa, atrybuty, tekst) {
  const e = document.createElementNS(SVG, nazwa);
  for (const [klucz, wartosc] of Object.entries(atrybuty || {}))
    e.setAttribute(klucz, wartosc);
  if (tekst !== undefined)
    e.textContent = tekst;
  return e;
}

// A round step for the scale's lines, about a quarter of the largest value.
function krokskali(najwiecej) {
  const surowy = najwiecej / 4;
  const potega = Math.pow(10, Math.floor(Math.log10(surowy)));
  for (const m of [1, 2, 2.5, 5, 10])
    if (m * potega >= surowy)
      return m * potega;
  return 10 * potega;
}

// How the labels fit under bars `odstep` apart, each up to `szerokosc`
// wide: every one in a row, every one in two staggered rows, or every
// `co`-th (a round step) in a row.
function ukladetykiet(odstep, szerokosc) {
  if (odstep >= szerokosc)
    return {rzedy: 1, co: 1};
  if (2 * odstep >= szerokosc)
    return {rzedy: 2, co: 1};
  for (const co of [2, 5, 10, 20, 25, 50, 100])
    if (co * odstep >= szerokosc)
      return {rzedy: 1, co};
  return {rzedy: 1, co: 1000};
}

// o: {tytul, opis, etykiety, serie: [{nazwa, klasa, wartosci, klasy?}],
// jednostka, gorna (the top of the scale, else the largest value rounded
// up), wyroznij (the index marked below its label, or -1), znacznik (its
// mark)}. The first series is drawn wide behind, the second narrow in
// front, so that two series read apart without colour.
function rysujslupki(kontener, o) {
  const n = Math.max(o.etykiety.length, 1);
  const szerokosc = Math.max(kontener.clientWidth || 600, 200);
  const waski = szerokosc < 500;
  const lewy = waski ? 38 : 46, prawy = 4, gora = 12;
  const odstep = (szerokosc - lewy - prawy) / n;
  // A label's width: its characters at this size, and a gap.
  const rozmiar = waski ? 11 : 13;
  const znakow = Math.max(1, ...o.etykiety.map(e => [...e].length));
  const szeretykiety = znakow * rozmiar * 0.62 + 4;
  const uklad = ukladetykiet(odstep, szeretykiety);
  const wiersz = rozmiar + 3;
  const legenda = o.serie.length > 1 ? 22 : 0;
  const dol = 6 + uklad.rzedy * wiersz + (o.wyroznij >= 0 && o.znacznik ? wiersz : 0) + legenda;
  const wysokosc = (waski ? 170 : 200) + dol;
  const pole = wysokosc - gora - dol;
  let najwiecej = 0;
  for (const s of o.serie)
    for (const v of s.wartosci)
      najwiecej = Math.max(najwiecej, v);
  if (!(najwiecej > 0))
    najwiecej = 1;
  // A share of a whole is drawn against the whole (o.gorna), so that a
  // confidence of 0.1% is not drawn as tall as one of 100%.
  const skala = krokskali(o.gorna || najwiecej);
  const gorna = o.gorna || Math.ceil(najwiecej / skala) * skala;
  const y = v => gora + pole - (v / gorna) * pole;

  const svg = element("svg", {
    width: szerokosc, height: wysokosc, viewBox: `0 0 ${szerokosc} ${wysokosc}`,
    role: "img", "aria-label": `${o.tytul}. ${o.opis}`,
  });
  svg.appendChild(element("title", {}, o.tytul));
  for (let v = 0; v <= gorna + 1e-9; v += skala) {
    svg.appendChild(element("line", {class: "siatka", x1: lewy, x2: szerokosc - prawy, y1: y(v), y2: y(v)}));
    const napis = (Math.round(v * 100) / 100).toString() + (o.jednostka || "");
    svg.appendChild(element("text", {x: lewy - 4, y: y(v) + 4, "text-anchor": "end", "font-size": rozmiar}, napis));
  }
  o.serie.forEach((s, j) => {
    const waska = o.serie.length > 1 && j > 0;
    const szer = Math.max(1.5, odstep * (waska ? 0.42 : 0.78));
    s.wartosci.forEach((v, i) => {
      const x = lewy + i * odstep + (odstep - szer) / 2;
      const klasa = (s.klasy && s.klasy[i]) || s.klasa;
      svg.appendChild(element("rect", {class: klasa, x, y: y(v), width: szer, height: Math.max(0, y(0) - y(v))}));
    });
  });
  svg.appendChild(element("line", {class: "os", x1: lewy, x2: szerokosc - prawy, y1: y(0), y2: y(0)}));
  // The labels: the marked one always, those of its row too close to it not.
  const srodek = i => lewy + (i + 0.5) * odstep;
  const rzad = i => (uklad.rzedy === 2 ? i % 2 : 0);
  const blisko = i => o.wyroznij >= 0 && i !== o.wyroznij && rzad(i) === rzad(o.wyroznij) &&
    Math.abs(srodek(i) - srodek(o.wyroznij)) < szeretykiety;
  o.etykiety.forEach((e, i) => {
    if (i !== o.wyroznij && (i % uklad.co !== 0 || blisko(i)))
      return;
    const atrybuty = {x: srodek(i), y: y(0) + wiersz * (rzad(i) + 1), "text-anchor": "middle", "font-size": rozmiar};
    if (i === o.wyroznij)
      atrybuty.class = "znacznik";
    svg.appendChild(element("text", atrybuty, e));
  });
  if (o.wyroznij >= 0 && o.znacznik)
    svg.appendChild(element("text", {class: "znacznik", x: srodek(o.wyroznij), y: y(0) + wiersz * (uklad.rzedy + 1),
                                      "text-anchor": "middle", "font-size": rozmiar}, o.znacznik));
  if (o.serie.length > 1) {
    let x = lewy;
    for (const s of o.serie) {
      svg.appendChild(element("rect", {class: s.klasa, x, y: wysokosc - 16, width: 14, height: 12}));
      svg.appendChild(element("text", {x: x + 20, y: wysokosc - 6, "font-size": rozmiar}, s.nazwa));
      x += 44 + s.nazwa.length * rozmiar * 0.55;
    }
  }
  // The title above, in the page's text, so that it wraps on a phone.
  const tytul = document.createElement("p");
  tytul.className = "tytulwykresu";
  tytul.setAttribute("aria-hidden", "true");
  tytul.textContent = o.tytul;
  kontener.replaceChildren(tytul, svg);
}
