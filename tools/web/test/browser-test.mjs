// node browser-test.mjs SITE_DIR [OUT_DIR]: plays the web build in Debian's Chromium (headless,
// WebGL2 through SwiftShader) from a loopback server. The first run's lessons, then, after a reload,
// the menu straight away (the save kept in IndexedDB) and a seeded quick match the menu bot plays,
// checked by the events the page prints and by the colours of two screenshots. Also the page a
// browser without WebGL 2 gets, and the warning when IndexedDB is blocked. Prints the load time
// and the page's frame figures.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { GamePage } from './GamePage.mjs';
import { decodePng, shareNear } from './png.mjs';
import { serveFolder } from './static-server.mjs';

const site = process.argv[2];
const outDir = process.argv[3] || path.join(site, '..', 'browser-test');
if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
  console.error('usage: node browser-test.mjs SITE_DIR [OUT_DIR] (SITE_DIR holds index.html)');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const failures = [];
function check(what, ok, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures.push(what);
}

// WebGL2 in software (SwiftShader through ANGLE), nothing fetched from the network on the side.
function launch(extra = []) {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-default-apps', '--disable-domain-reliability', '--no-first-run', '--no-default-browser-check',
    '--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication',
    '--autoplay-policy=no-user-gesture-required', '--mute-audio', '--window-size=1280,720', ...extra,
  ];
  // Chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    defaultViewport: { width: 1280, height: 720 },
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'st-chromium-')),
  });
}

async function screenshot(game, name) {
  const file = path.join(outDir, name);
  await game.page.screenshot({ path: file });
  return decodePng(fs.readFileSync(file));
}

// The share of pixels of a plainly green hue: the pitch's grass under any of its lights.
function greenShare(image) {
  let green = 0;
  for (let i = 0; i < image.rgb.length; i += 3) {
    const [r, g, b] = [image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]];
    if (g > 60 && g > r + 30 && g > b + 20) ++green;
  }
  return green / (image.width * image.height);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const { server, url } = await serveFolder(site);
const browser = await launch();
try {
  const tab = await browser.newPage();
  const game = new GamePage(tab);

  // The first run: the lessons come first and end in the menu.
  await game.Open(`${url}index.html?seed=1&autoplay=mode=menu`);
  const firstMenu = await game.WaitFor('first menu', (e) => e.event === 'scene' && e.name === 'MainMenu', 60);
  console.log(`load: the menu's scene ${Math.round(firstMenu.event.seenAt - game.openedAt)} ms after the page was asked for`);
  const lessons = await game.WaitFor('first-run lessons', (e) => e.event === 'scene' && e.name === 'tutoMain', 30);
  await game.WaitFor('menu after the lessons', (e) => e.event === 'scene' && e.name === 'MainMenu', 240,
                     lessons.index + 1);
  await sleep(3000);
  const menu = await screenshot(game, 'menu.png');
  const navy = shareNear(menu, [7, 17, 39], 14);
  check('the menu shows its night-blue sky', navy > 0.15, `${(navy * 100).toFixed(1)}% of the screen`);
  check('the first run printed no page errors', game.errors.length === 0, game.errors.join('; '));

  // Reloaded: the lessons are done and saved, so the menu comes straight away; the bot then plays
  // a seeded quick match.
  await game.Open(`${url}index.html?seed=3&autoplay=mode=quick,matches=1`);
  const menuAgain = await game.WaitFor('menu after the reload', (e) => e.event === 'scene', 60);
  check('after a reload the saved game opens on the menu, not the lessons',
        menuAgain.event.name === 'MainMenu', `first scene ${menuAgain.event.name}`);
  await game.WaitFor('the quick match', (e) => e.event === 'scene' && e.name === 'PlayMode', 120);
  await game.WaitFor('a kick', (e) => e.event === 'shot', 120);
  await sleep(500);
  const pitch = await screenshot(game, 'match.png');
  const green = greenShare(pitch);
  check('the match shows the green pitch', green > 0.2, `${(green * 100).toFixed(1)}% of the screen`);
  const done = await game.WaitFor('autoplay_done', (e) => e.event === 'autoplay_done', 300);
  const result = game.events.find((e) => e.event === 'shootout_end');
  const matchEnd = game.events.find((e) => e.event === 'match_end');
  check('the bot finished one match', done.event.matches === 1, JSON.stringify(done.event));
  check('kicks were taken and counted', game.Count('shot') > 0 && game.Count('kick_result') > 0,
        `${game.Count('shot')} shots, ${game.Count('kick_result')} results`);
  check('the match has a final score', matchEnd !== undefined && [0, 1, 2].includes(matchEnd.result) &&
        (result === undefined || (Number.isInteger(result.player) && Number.isInteger(result.opponent))),
        result ? `shoot-out ${result.player}-${result.opponent}, result ${matchEnd?.result}` : `result ${matchEnd?.result}`);
  check('no lessons after the reload', game.Count('scene') > 0 && !game.events.some((e) => e.name === 'tutoMain'));
  check('the match printed no page errors', game.errors.length === 0, game.errors.join('; '));
  await sleep(1000);
  for (const line of game.lines.filter((l) => l.startsWith('frames presented'))) console.log(line);

  // Storage blocked: the page says progress will not be kept, and the game still starts.
  const blocked = new GamePage(await browser.newPage());
  await blocked.page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { get: () => { throw new DOMException('blocked', 'SecurityError'); } });
  });
  await blocked.Open(`${url}index.html?seed=1`);
  await blocked.WaitFor('menu without storage', (e) => e.event === 'scene', 60);
  const banner = await blocked.page.$eval('#banner', (b) => (b.hidden ? '' : b.textContent));
  check('blocked storage is told', /will not be saved/.test(banner), banner);
  await blocked.page.close();
} catch (error) {
  check('the game ran to the end', false, error.message);
} finally {
  await browser.close();
}

// Without WebGL 2 the page says why instead of showing a blank canvas, and loads no game.
const noGl = await launch(['--disable-webgl2']);
try {
  const page = await noGl.newPage();
  const scripts = [];
  page.on('request', (r) => scripts.push(r.url()));
  await page.goto(`${url}index.html`, { waitUntil: 'load' });
  await sleep(500);
  const text = await page.$eval('#nowebgl', (n) => (n.hidden ? '' : n.innerText));
  check('without WebGL 2 the page says so', text.startsWith('This game needs WebGL 2'), text.split('\n')[0]);
  check('without WebGL 2 no game is loaded', !scripts.some((u) => u.endsWith('.wasm') || u.endsWith('.data')));
} finally {
  await noGl.close();
  server.close();
}

console.log(failures.length ? `browser test FAILED: ${failures.join('; ')}` : 'browser test passed');
process.exit(failures.length ? 1 : 0);
