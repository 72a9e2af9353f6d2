// Draws carte_monde.png, the world map of the location window, from the Natural Earth land
// and country outlines (public domain) of the npm package world-atlas.
//
//   T=$(mktemp -d)
//   npm install --prefix "$T" world-atlas@2.0.2 topojson-client@3.1.0 pngjs@7.0.0
//   NODE_PATH="$T/node_modules" node data/genere_carte_monde.js data/carte_monde.png
//
// The projection is equirectangular, from 180° W at the left edge to 180° E at the right edge
// and from 85° N at the top edge to 84° S at the bottom edge, two pixels a degree, as the window
// turns a press on the map into a place. Shapes are filled on a grid four times finer and
// averaged down, which smooths their edges.
'use strict';

const fs = require('fs');
const { feature, mesh } = require('topojson-client');
const { PNG } = require('pngjs');

const NORD = 85, SUD = -84, PAR_DEGRE = 2, FIN = 4;
const L = 360 * PAR_DEGRE, H = (NORD - SUD) * PAR_DEGRE;
const LF = L * FIN, HF = H * FIN;

const couleurs = {
  mer: [178, 209, 232],
  meridiens: [160, 192, 218],
  terre: [236, 232, 212],
  frontieres: [150, 140, 128],
  cotes: [96, 124, 150],
};

const px = ([lon, lat]) => [((lon + 180) / 360) * LF, ((NORD - lat) / (NORD - SUD)) * HF];

// Fills rings (even-odd) into a mask of the fine grid.
function remplit(masque, anneaux) {
  const aretes = [];
  for (const anneau of anneaux) {
    const p = anneau.map(px);
    for (let k = 0; k + 1 < p.length; ++k) if (p[k][1] !== p[k + 1][1]) aretes.push([p[k], p[k + 1]]);
  }
  const par_ligne = new Map();
  for (const [a, b] of aretes) {
    const y0 = Math.max(0, Math.ceil(Math.min(a[1], b[1]) - 0.5));
    const y1 = Math.min(HF - 1, Math.floor(Math.max(a[1], b[1]) - 0.5));
    for (let y = y0; y <= y1; ++y) {
      const yc = y + 0.5;
      if (yc < Math.min(a[1], b[1]) || yc >= Math.max(a[1], b[1])) continue;
      const x = a[0] + ((yc - a[1]) / (b[1] - a[1])) * (b[0] - a[0]);
      if (!par_ligne.has(y)) par_ligne.set(y, []);
      par_ligne.get(y).push(x);
    }
  }
  for (const [y, xs] of par_ligne) {
    xs.sort((u, v) => u - v);
    for (let k = 0; k + 1 < xs.length; k += 2) {
      const x0 = Math.max(0, Math.ceil(xs[k] - 0.5));
      const x1 = Math.min(LF - 1, Math.floor(xs[k + 1] - 0.5));
      for (let x = x0; x <= x1; ++x) masque[y * LF + x] ^= 1;
    }
  }
}

// Strokes lines of a given width (in pixels of the final map) into a mask of the fine grid.
function trace(masque, lignes, largeur) {
  const r = (largeur * FIN) / 2;
  for (const ligne of lignes) {
    const p = ligne.map(px);
    for (let k = 0; k + 1 < p.length; ++k) {
      const [ax, ay] = p[k], [bx, by] = p[k + 1];
      if (Math.abs(ax - bx) > LF / 2) continue; // a jump across the date line
      const dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
      const x0 = Math.max(0, Math.floor(Math.min(ax, bx) - r)), x1 = Math.min(LF - 1, Math.ceil(Math.max(ax, bx) + r));
      const y0 = Math.max(0, Math.floor(Math.min(ay, by) - r)), y1 = Math.min(HF - 1, Math.ceil(Math.max(ay, by) + r));
      for (let y = y0; y <= y1; ++y)
        for (let x = x0; x <= x1; ++x) {
          const cx = x + 0.5, cy = y + 0.5;
          const t = l2 ? Math.max(0, Math.min(1, ((cx - ax) * dx + (cy - ay) * dy) / l2)) : 0;
          const ex = ax + t * dx - cx, ey = ay + t * dy - cy;
          if (ex * ex + ey * ey <= r * r) masque[y * LF + x] = 1;
        }
    }
  }
}

const lit = (nom) => JSON.parse(fs.readFileSync(require.resolve(`world-atlas/${nom}`), 'utf8'));
const terres = lit('land-50m.json');
const pays = lit('countries-50m.json');

const polygones = (g) => (g.type === 'Polygon' ? [g.coordinates] : g.type === 'MultiPolygon' ? g.coordinates : []);
const terre = feature(terres, terres.objects.land);
const anneaux_terre = (terre.features || [terre]).flatMap((f) => polygones(f.geometry)).flat();

// A ring that crosses the date line is made continuous in longitude and filled again one turn
// to the west and one to the east; a ring that goes round a pole is closed along that pole.
function a_remplir(anneau) {
  const continu = [anneau[0]];
  let tour = 0, coupe = false;
  for (let k = 1; k < anneau.length; ++k) {
    const saut = anneau[k][0] - anneau[k - 1][0];
    if (saut > 180) tour -= 360;
    if (saut < -180) tour += 360;
    coupe = coupe || Math.abs(saut) > 180;
    continu.push([anneau[k][0] + tour, anneau[k][1]]);
  }
  if (!coupe) return [anneau];
  if (Math.abs(continu[continu.length - 1][0] - continu[0][0]) > 180) {
    const pole = continu.reduce((s, p) => s + p[1], 0) < 0 ? -90 : 90;
    continu.push([continu[continu.length - 1][0], pole], [continu[0][0], pole], continu[0]);
  }
  return [-360, 0, 360].map((d) => continu.map(([lon, lat]) => [lon + d, lat]));
}
const frontieres = mesh(pays, pays.objects.countries, (a, b) => a !== b).coordinates;

const meridiens = [];
for (let lon = -150; lon <= 150; lon += 30) meridiens.push([[lon, NORD], [lon, SUD]]);
for (let lat = -60; lat <= 60; lat += 30) meridiens.push([[-180, lat], [180, lat]]);

const couches = [
  ['meridiens', (m) => trace(m, meridiens, 0.6)],
  ['terre', (m) => remplit(m, anneaux_terre.flatMap(a_remplir))],
  ['frontieres', (m) => trace(m, frontieres, 0.55)],
  ['cotes', (m) => trace(m, anneaux_terre, 0.6)],
];

const image = new Float64Array(L * H * 3);
for (let i = 0; i < L * H; ++i) image.set(couleurs.mer, i * 3);
for (const [nom, dessine] of couches) {
  const masque = new Uint8Array(LF * HF);
  dessine(masque);
  const c = couleurs[nom];
  for (let y = 0; y < H; ++y)
    for (let x = 0; x < L; ++x) {
      let n = 0;
      for (let v = 0; v < FIN; ++v)
        for (let u = 0; u < FIN; ++u) n += masque[(y * FIN + v) * LF + x * FIN + u];
      const a = n / (FIN * FIN), i = (y * L + x) * 3;
      for (let k = 0; k < 3; ++k) image[i + k] = image[i + k] * (1 - a) + c[k] * a;
    }
}

const png = new PNG({ width: L, height: H, colorType: 2, inputColorType: 2, inputHasAlpha: false });
png.data = Buffer.from(Array.from(image, (v) => Math.round(v)));
fs.writeFileSync(process.argv[2] || 'carte_monde.png', PNG.sync.write(png, { colorType: 2, inputHasAlpha: false }));
