// The web build in Debian's Chromium (headless, software WebGL), served by scripts/serve.sh on loopback:
// the page loads cleanly and draws the match where the layout puts it, taps move the boats, a finished
// match's coins survive a reload, also after the browser's storage refused a save for a while, a second
// tab waits for the first, a match waits for a slow background before it starts, pictures and sounds
// that failed to arrive are fetched again once the network is back, the game plays with its server out
// of reach, a share reaches the browser's share sheet or a download, and the web HTTP client (in a page
// of its own) gets answers and network errors as it should.
//
//   node tests/web/browser-test.mjs      (after scripts/build-web.sh; CHROMIUM=path overrides the browser)

import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const shots = join(root, 'build', 'web-test');
const checks = join(root, 'build', 'web-checks');
const atlasDir = process.env.BRINEWICK_ATLAS_DIR || join(root, 'build', 'default', 'art');
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';

// Where the match's pieces stand (scenes/MatchLayout.h): world units, and canvas pixels of 1080 × 1920.
const LAYOUT = { leftBoatX: -1.8, rightBoatX: 1.8, boatY: -2.55, lives: [70, 1850], coinIcon: [1020, 1850],
  counter: [270, 1750] };
const TOLERANCE = 28;
// Past the level intro: the background has faded to its sepia picture and the clock has ticked.
const SETTLED_MS = 6500;

let server;
let base;
let browser;

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
    probe.on('error', reject);
  });
}

async function waitForServer(url) {
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(url)).ok) return;
    } catch { /* not up yet */ }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`the server did not come up at ${url}`);
}

// A page of the game; its console errors and uncaught exceptions are collected.
async function openGame(context, query = '?scene=Game') {
  const page = await context.newPage();
  page.problems = [];
  // The game's own error lines are console errors too; a fresh start's missing save is one of them.
  page.on('console', (message) => {
    if (message.type() === 'error' && message.text() !== "Save doesn't exist") page.problems.push(message.text());
  });
  page.on('pageerror', (error) => page.problems.push(error.message));
  await page.goto(`${base}/web/index.html${query}`);
  await page.waitForFunction(() => window.Module && Module.firstFrameMs, null, { timeout: 30000 });
  return page;
}

const probe = (page, name) => page.evaluate((fn) => Module[`_brinewick_${fn}`](), name);
// Clicks the named object's button once it takes clicks, then waits for the scene it leads to.
async function pressInto(page, button, scene) {
  await page.waitForFunction(([f, text]) => {
    const at = Module._brinewick_name();
    stringToUTF8(text, at, 64);
    return Module[`_brinewick_${f}`](at) === 1;
  }, ['press', button], { timeout: 20000, polling: 100 });
  await page.waitForFunction((text) => {
    const at = Module._brinewick_name();
    stringToUTF8(text, at, 64);
    return Module._brinewick_in_scene(at) === 1;
  }, scene, { timeout: 20000 });
}

// The game's own boat position after the match intro, when taps count.
async function settledBoatPosition(page) {
  await page.waitForFunction((ms) => performance.now() > Module.firstFrameMs + ms, 3000);
  return probe(page, 'boat_position');
}

// The largest 9:16 box in the page, centred (platform/render/GameArea.h), origin bottom left.
function gameArea(width, height) {
  let w = width;
  let h = Math.round((w * 16) / 9);
  if (h > height) {
    h = height;
    w = Math.round((h * 9) / 16);
  }
  return { x: Math.floor((width - w) / 2), y: Math.floor((height - h) / 2), width: w, height: h };
}

const BACKGROUND = '/assets/art/textures/background_sepia_0.png';
const ringShown = (page) => page.evaluate(() => document.getElementById('loading').classList.contains('shown'));
// Whether the page's console said nothing worse than the network errors a test caused.
const onlyNetworkErrors = (page) => page.problems.every((text) => /ERR_INTERNET_DISCONNECTED|Failed to load resource|^Error: Failed to fetch/.test(text));

// Samples a grid over each piece's box: where the art is plain (opaque and the same all round), most
// screen pixels must show it. The screenshot and each piece's texture are decoded by the browser in a page
// of their own.
// Also counts the white pixels in the counter's box (the pirate counter's digits).
async function checkPieces(context, screenshot, pieces, counter) {
  const page = await context.newPage();
  const results = await page.evaluate(async ({ shot, textures, pieces, counter, tolerance }) => {
    const decode = async (base64) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d', { willReadFrequently: true });
      context.drawImage(bitmap, 0, 0);
      return { width: bitmap.width, height: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
    };
    const screen = await decode(shot);
    const arts = {};
    for (const [file, base64] of Object.entries(textures)) arts[file] = await decode(base64);
    const at = (image, x, y) => {
      const i = (Math.min(Math.max(y, 0), image.height - 1) * image.width + Math.min(Math.max(x, 0), image.width - 1)) * 4;
      return image.data.slice(i, i + 4);
    };
    let white = 0;
    for (let y = Math.floor(counter.y); y < counter.y + counter.height; ++y) {
      for (let x = Math.floor(counter.x); x < counter.x + counter.width; ++x) {
        const seen = at(screen, x, screen.height - 1 - y);
        if (seen[0] > 235 && seen[1] > 235 && seen[2] > 235) ++white;
      }
    }
    const matches = pieces.map(({ region, box, file }) => {
      const art = arts[file];
      let plain = 0;
      let matching = 0;
      const GRID = 9;
      for (let i = 0; i < GRID; ++i) {
        for (let j = 0; j < GRID; ++j) {
          const s = box.sFrom + ((box.sTo - box.sFrom) * i) / (GRID - 1);
          const t = box.tFrom + ((box.tTo - box.tFrom) * j) / (GRID - 1);
          const x = region.x + Math.floor(s * (region.width - 1));
          const y = region.y + Math.floor((1 - t) * (region.height - 1));
          const centre = at(art, x, y);
          let isPlain = true;
          for (let dy = -1; dy <= 1 && isPlain; ++dy) {
            for (let dx = -1; dx <= 1 && isPlain; ++dx) {
              const near = at(art, Math.min(Math.max(x + dx, region.x), region.x + region.width - 1),
                Math.min(Math.max(y + dy, region.y), region.y + region.height - 1));
              isPlain = near[3] === 255 && [0, 1, 2].every((c) => Math.abs(near[c] - centre[c]) <= 6);
            }
          }
          if (!isPlain) continue;
          ++plain;
          const seen = at(screen, Math.floor(box.x + s * box.width), screen.height - 1 - Math.floor(box.y + t * box.height));
          if ([0, 1, 2].every((c) => Math.abs(seen[c] - centre[c]) <= tolerance)) ++matching;
        }
      }
      return { plain, matching };
    });
    return { matches, white };
  }, { shot: screenshot.toString('base64'), textures: Object.fromEntries([...new Set(pieces.map(({ file }) => file))]
    .map((file) => [file, readFileSync(join(atlasDir, file)).toString('base64')])), pieces, counter, tolerance: TOLERANCE });
  await page.close();
  return results;
}

async function expectMatchDrawn(context, page, width, height) {
  const screenshot = await page.screenshot();
  const regions = JSON.parse(readFileSync(join(atlasDir, 'atlas.json'), 'utf8'));
  const region = (name) => {
    const found = regions.pictures[name];
    assert.ok(found, `no ${name} in the atlas`);
    return found;
  };
  const area = gameArea(width, height);
  const perUnit = area.height / 10;
  const worldBox = (x, y, name) => {
    const r = region(name);
    const w = (r.sourceWidth / 100) * perUnit;
    const h = (r.sourceHeight / 100) * perUnit;
    return { x: area.x + area.width / 2 + x * perUnit - w / 2, y: area.y + area.height / 2 + y * perUnit - h / 2, width: w, height: h };
  };
  const canvasBox = ([x, y], w, h) => {
    const scale = area.width / 1080;
    return { x: area.x + (x - w / 2) * scale, y: area.y + (y - h / 2) * scale, width: w * scale, height: h * scale };
  };
  const inner = { sFrom: 0.1, sTo: 0.9, tFrom: 0.1, tTo: 0.9 };
  const whole = { x: area.x, y: area.y, width: area.width, height: area.height };
  const pieces = [
    ['background, left', 'background_sepia_0', { ...whole, sFrom: 0.01, sTo: 0.06, tFrom: 0.35, tTo: 0.65 }],
    ['background, right', 'background_sepia_0', { ...whole, sFrom: 0.94, sTo: 0.99, tFrom: 0.35, tTo: 0.65 }],
    ['left boat', 'boat_left', { ...worldBox(LAYOUT.leftBoatX, LAYOUT.boatY, 'boat_left'), ...inner }],
    ['right boat', 'boat_right', { ...worldBox(LAYOUT.rightBoatX, LAYOUT.boatY, 'boat_right'), ...inner }],
    ['first life', 'hud_life', { ...canvasBox(LAYOUT.lives, 80, 80), ...inner }],
    ['coin icon', 'hud_coin', { ...canvasBox(LAYOUT.coinIcon, 72, 72), ...inner }],
  ];
  const counter = canvasBox(LAYOUT.counter, 300, 100);
  const { matches, white } = await checkPieces(context, screenshot,
    pieces.map(([, name, box]) => ({ region: region(name), box, file: regions.textures[region(name).texture].file })),
    counter);
  // White digits at the top centre, where the background has no white; as many as at 540 × 960 and up.
  const scale = (area.width / 540) ** 2;
  assert.ok(white >= 150 * Math.min(1, scale), `no counter digits at the top centre (${white} white pixels)`);
  pieces.forEach(([what], i) => {
    const { plain, matching } = matches[i];
    assert.ok(plain >= 5, `${what}: too few plain spots in the art to check`);
    assert.ok(matching * 10 >= plain * 7, `${what}: ${matching} of ${plain} sampled pixels show the art`);
  });
  return screenshot;
}

before(async () => {
  assert.ok(existsSync(join(root, 'build', 'web', 'brinewick-web.wasm')), 'no web build: run scripts/build-web.sh');
  mkdirSync(shots, { recursive: true });
  const port = await freePort();
  server = spawn(join(root, 'scripts', 'serve.sh'), ['--port', String(port)], { stdio: 'ignore' });
  base = `http://127.0.0.1:${port}`;
  await waitForServer(`${base}/web/index.html`);
  browser = await chromium.launch({ executablePath: browserPath, headless: true,
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'] });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

describe('the web game', () => {
  // A phone (three screen pixels to a CSS pixel) and a large screen.
  for (const [width, height, ratio] of [[390, 844, 3], [1080, 1920, 1]]) {
    test(`loads without errors and draws the match at ${width}×${height}, ${ratio} pixels a point`, async () => {
      const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio });
      const page = await openGame(context);
      // The canvas has a pixel for each of the screen's.
      assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [width * ratio, height * ratio]);
      console.log(`# time to first frame at ${width}×${height}: ${(await page.evaluate(() => Module.firstFrameMs)).toFixed(0)} ms`);
      await page.waitForFunction((ms) => performance.now() > Module.firstFrameMs + ms, SETTLED_MS, { timeout: 20000 });
      const screenshot = await expectMatchDrawn(context, page, width * ratio, height * ratio);
      writeFileSync(join(shots, `match-${width}x${height}.png`), screenshot);
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }

  // From the page's start: the intro, its play button into the menu, the first level's box into a match,
  // whose background is fetched then. At the phone's size the files fetched before the first frame go
  // into the size report, and must stay within a megabyte of gzip.
  for (const [width, height, ratio] of [[390, 844, 3], [1080, 1920, 1]]) {
    test(`walks from the intro through the menu into a level at ${width}×${height}`, async () => {
      const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio });
      const page = await openGame(context, '');
      // The page's own files; the game's server (its clock) answers beside them.
      const firstScreen = await page.evaluate(() => [performance.getEntriesByType('navigation')[0],
        ...performance.getEntriesByType('resource')].filter((entry) => entry.responseEnd <= Module.firstFrameMs)
        .map((entry) => new URL(entry.name).pathname));
      const files = firstScreen.filter((path) => path.startsWith('/web/')).map((path) => path.slice('/web/'.length));
      assert.ok(!files.some((file) => file.startsWith('assets/')), `fetched before the first frame: ${files.join(', ')}`);
      if (ratio === 3) {
        const list = join(shots, 'first-screen.json');
        writeFileSync(list, JSON.stringify(files));
        const report = spawnSync('python3', [join(root, 'web', 'size-report.py'), join(root, 'build', 'web'), list], { encoding: 'utf8' });
        assert.equal(report.status, 0, report.stderr);
        const text = readFileSync(join(root, 'build', 'web', 'size-report.txt'), 'utf8');
        const gzip = Number(/first screen, as fetched \(\d+ files\)\s+\d+\s+(\d+)/.exec(text)[1]);
        console.log(`# first screen as fetched: ${files.length} files, ${(gzip / 1024).toFixed(0)} KB gzip`);
        assert.ok(gzip <= 1024 * 1024, `the first screen takes ${gzip} bytes of gzip`);
      }
      await pressInto(page, 'Play', 'Menu');
      await page.waitForTimeout(1500);  // past the menu's fade in
      writeFileSync(join(shots, `menu-${width}x${height}.png`), await page.screenshot());
      const asked = () => page.evaluate(() => [...(Module.fileFetches || new Map()).keys()]);
      assert.ok(!(await asked()).some((path) => path.includes('background_sepia')), 'a level background came with the menu');
      // The level's background held back a moment on the way: the ring shows until it is there.
      await context.route(/background_sepia_0\.png$/, async (route) => {
        await new Promise((resolve) => setTimeout(resolve, 1000));
        await route.continue();
      });
      const ring = () => page.evaluate(() => document.getElementById('loading').classList.contains('shown'));
      await pressInto(page, 'Level1', 'Game');
      await page.waitForFunction(() => Module.fileFetches.get('/assets/art/textures/background_sepia_0.png') === 0);
      assert.equal(await ring(), true, 'nothing shows that the background is on its way');
      await page.waitForFunction(() => Module.fileFetches.get('/assets/art/textures/background_sepia_0.png') === 1);
      await page.waitForFunction(() => !document.getElementById('loading').classList.contains('shown'));
      const entered = await page.evaluate(() => performance.now());
      await page.waitForFunction((ms) => performance.now() > ms, entered + SETTLED_MS, { timeout: 20000 });
      const screenshot = await expectMatchDrawn(context, page, width * ratio, height * ratio);
      writeFileSync(join(shots, `level-${width}x${height}.png`), screenshot);
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }

  test('a touch on the right half moves the boats right and starts the sound, a click on the left half moves them left', async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
    const page = await openGame(context);
    const start = await settledBoatPosition(page);
    const audio = () => page.evaluate(() => (Module.speakers ? Module.speakers.context.state : 'none'));
    assert.equal(await audio(), 'none', 'sound started before any gesture');
    await page.touchscreen.tap(300, 700);
    await page.waitForFunction((was) => Module._brinewick_boat_position() === was + 1, start);
    await page.waitForFunction(() => Module.speakers && Module.speakers.context.state === 'running');
    await page.mouse.click(90, 700);
    await page.waitForFunction((was) => Module._brinewick_boat_position() === was, start);
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test("a finished match's coins survive a reload", async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    const page = await openGame(context, '?scene=Game&autoplay=capable&speed=4&seed=1');
    assert.equal(await probe(page, 'coins'), 0);
    await page.waitForFunction(() => Module._brinewick_match_over(), null, { timeout: 60000 });
    const coins = await probe(page, 'coins');
    assert.ok(coins > 0, 'the bot earned nothing');
    // Reloaded as soon as the save has reached IndexedDB.
    await page.waitForFunction(() => !Module.storage.dirty && !Module.storage.syncing);
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrameMs);
    assert.equal(await probe(page, 'coins'), coins);
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  // The browser's debugging protocol lowers the origin's quota below what IndexedDB holds already, so every
  // copy of the save is refused (a quota error, which aborts the transaction), as on a phone whose storage
  // is full; then gives it back.
  test('a save the full storage refused is written once there is room again; the refusal is logged once', async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    const page = await openGame(context, '?scene=Game&autoplay=capable&speed=4&seed=1');
    const logged = [];
    page.on('console', (message) => logged.push(message.text()));
    const cdp = await context.newCDPSession(page);
    await cdp.send('Storage.overrideQuotaForOrigin', { origin: base, quotaSize: 1 });
    await page.waitForFunction(() => Module._brinewick_match_over(), null, { timeout: 60000 });
    const first = await probe(page, 'coins');
    assert.ok(first > 0, 'the bot earned nothing');
    // Refused, and tried again after a doubling wait, not on every frame.
    await page.waitForFunction(() => Module.storage.failures >= 3, null, { timeout: 30000 });
    const failures = await page.evaluate(() => Module.storage.failures);
    assert.ok(failures <= 7, `${failures} refused copies in one match: tried again too often`);
    assert.equal(logged.filter((text) => /progress will not be kept/.test(text)).length, 1, logged.join('\n'));
    assert.ok(logged.some((text) => /QuotaExceededError/.test(text)), 'the reason is not logged');
    // The player is told once, on screen; the notice takes every tap until it is closed.
    await page.waitForFunction(() => {
      const at = Module._brinewick_name();
      stringToUTF8('Notice', at, 64);
      return Module._brinewick_exists(at) === 1;
    }, null, { timeout: 10000 });
    await page.waitForFunction(() => {
      const at = Module._brinewick_name();
      stringToUTF8('Close', at, 64);
      return Module._brinewick_press(at) === 1;
    }, null, { timeout: 10000 });

    await cdp.send('Storage.overrideQuotaForOrigin', { origin: base });  // the quota as it was
    await pressInto(page, 'RestartButton', 'Game');
    await page.waitForFunction(() => !Module._brinewick_match_over(), null, { timeout: 10000 });
    await page.waitForFunction(() => Module._brinewick_match_over(), null, { timeout: 60000 });
    const second = await probe(page, 'coins');
    assert.ok(second > first, 'the second match earned nothing');
    await page.waitForFunction(() => Module.storage.failures === 0 && !Module.storage.dirty && !Module.storage.syncing,
      null, { timeout: 70000 });
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrameMs);
    assert.equal(await probe(page, 'coins'), second);
    await context.close();
  });

  // IndexedDB that never answers a write (neither completes nor fails it): the copy ends at its timeout
  // as a failure, and the save is copied again once writes are answered. Then a load that never ends (its
  // transaction unanswered) starts the game from empty folders after the timeout, which are never copied
  // over what IndexedDB holds: the next start finds the coins.
  test('a copy or load IndexedDB never answers ends at its timeout, and no save is lost', async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    // sessionStorage "hang": every write transaction unanswered (the default), only the first one, or none.
    await context.addInitScript(() => {
      let hang = sessionStorage.getItem('hang') || 'every';
      const transaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (stores, mode) {
        if (mode !== 'readwrite' || hang === 'none') return transaction.apply(this, arguments);
        if (hang === 'first') hang = 'none';
        return { objectStore: () => ({ get() { return {}; }, put() {}, delete() {} }), abort() {} };
      };
      window.answerWrites = () => { hang = 'none'; };
    });
    const page = await openGame(context, '?scene=Game&autoplay=capable&speed=4&seed=1');
    const logged = [];
    page.on('console', (message) => logged.push(message.text()));
    await page.waitForFunction(() => Module._brinewick_match_over(), null, { timeout: 60000 });
    const coins = await probe(page, 'coins');
    await page.waitForFunction(() => Module.storage.failures >= 1, null, { timeout: 40000 });
    assert.match(await page.evaluate(() => Module.storage.error), /no answer/);
    await page.evaluate(() => window.answerWrites());
    await page.waitForFunction(() => Module.storage.failures === 0 && !Module.storage.dirty && !Module.storage.syncing,
      null, { timeout: 20000 });

    await page.evaluate(() => sessionStorage.setItem('hang', 'first'));
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrameMs, null, { timeout: 40000 });
    assert.equal(await probe(page, 'coins'), 0, 'the game did not start from empty folders');
    assert.ok(logged.some((text) => /IndexedDB could not be read/.test(text)), logged.join('\n'));
    await page.evaluate(() => FS.writeFile('/persistent/data/Marrowtide.save', new Uint8Array([1, 2, 3])));
    await page.waitForTimeout(500);  // frames that would copy the folder

    await page.evaluate(() => sessionStorage.setItem('hang', 'none'));
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrameMs);
    assert.equal(await probe(page, 'coins'), coins);
    await context.close();
  });

  // Analytics lines are kept under a cap in browser storage too: a file near it moves aside at the next
  // events, so what IndexedDB holds stays within two files' worth.
  test('the analytics file near its cap moves aside, and browser storage keeps both under it', async () => {
    const cap = 1024 * 1024;
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    const first = await openGame(context);
    await first.evaluate((size) => new Promise((done, fail) => {
      const line = '{"time":"2026-01-01T00:00:00.000Z","event":"filler","valueToSum":null,"parameters":{}}\n';
      FS.writeFile('/persistent/data/analytics.jsonl', line.repeat(Math.floor(size / line.length)));
      FS.syncfs(false, (error) => (error ? fail(error) : done()));
    }), cap - 200);
    await first.close();
    const page = await openGame(context, '?scene=Game&autoplay=capable&speed=4&seed=1');
    await page.waitForFunction(() => Module._brinewick_match_over(), null, { timeout: 60000 });
    await page.waitForFunction(() => !Module.storage.dirty && !Module.storage.syncing, null, { timeout: 20000 });
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.firstFrameMs);
    const sizes = await page.evaluate(() => ['analytics.jsonl', 'analytics.jsonl.1'].map((name) => {
      const path = `/persistent/data/${name}`;
      return FS.analyzePath(path).exists ? FS.stat(path).size : -1;
    }));
    assert.ok(sizes[1] > cap - 400 && sizes[1] <= cap, `the full file was not moved aside whole: ${sizes}`);
    assert.ok(sizes[0] > 0 && sizes[0] < cap / 2, `the current file did not start again: ${sizes}`);
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  // Its decoding throws, and the game catches that: exceptions work in the web build, RTTI or not.
  test('a damaged save is set aside: the game starts afresh and says why', async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    const first = await openGame(context);
    await first.evaluate(() => new Promise((done, fail) => {
      FS.writeFile('/persistent/data/Marrowtide.save', new Uint8Array([0, 1, 0, 0, 0, 255, 255, 255]));
      FS.syncfs(false, (error) => (error ? fail(error) : done()));
    }));
    await first.close();
    const logged = [];
    context.on('console', (message) => logged.push(`${message.type()}: ${message.text()}`));
    const page = await openGame(context);
    assert.equal(await probe(page, 'coins'), 0);
    // The log's errors are console errors, its information plain console lines.
    assert.ok(logged.some((text) => /^error: Save couldn't be loaded/.test(text)), logged.join('\n'));
    assert.ok(logged.includes('log: getting real datetime...'), logged.join('\n'));
    assert.deepEqual(page.problems.filter((text) => !/^Save couldn't be loaded/.test(text)), []);
    await context.close();
  });

  // A save on pause is written only when the progress changed since it was loaded or saved (a fresh game
  // that changed nothing keeps asking the cloud at its next start); the coins test shows a changed one
  // surviving a reload.
  test('hiding the page pauses the game, writing nothing that did not change; showing it resumes', async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    const page = await openGame(context);
    const saved = () => page.evaluate(() => FS.readdir('/persistent/data').includes('Marrowtide.save'));
    assert.equal(await saved(), false, 'a fresh game has a save already');
    const setHidden = (hidden) => page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const start = await settledBoatPosition(page);
    await setHidden(true);
    await page.waitForFunction(() => !Module.storage.dirty && !Module.storage.syncing);
    assert.equal(await saved(), false, 'pausing an unchanged fresh game wrote a save');
    // While hidden no frame runs, so a tap waits; it moves the boats once the page is shown.
    await page.mouse.click(300, 700);
    await page.waitForTimeout(300);
    assert.equal(await probe(page, 'boat_position'), start);
    await setHidden(false);
    await page.waitForFunction((was) => Module._brinewick_boat_position() === was + 1, start);
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test('a second tab waits for the first to close, then starts with its saves', async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    // The first plays while it is the tab in front; a tab behind is paused.
    const first = await openGame(context, '?scene=Game&autoplay=capable&speed=4&seed=1');
    await first.waitForFunction(() => Module._brinewick_match_over(), null, { timeout: 60000 });
    await first.waitForFunction(() => !Module.storage.dirty && !Module.storage.syncing);
    const coins = await probe(first, 'coins');
    const second = await context.newPage();
    await second.goto(`${base}/web/index.html`);
    await second.waitForFunction(() => /another tab/.test(document.getElementById('notice')?.textContent || ''));
    assert.ok(await second.evaluate(() => !Module.firstFrameMs), 'the second tab started while the first was open');
    await first.close();
    await second.waitForFunction(() => Module.firstFrameMs, null, { timeout: 30000 });
    assert.equal(await probe(second, 'coins'), coins);
    await context.close();
  });

  // The background held back five seconds: the level intro (2.26 s) would be over long before, and taps
  // would move the boats, if the match started without it. The waiting screen, ring and all, is saved.
  for (const [width, height] of [[540, 960], [1080, 1920]]) {
    test(`a match waits for its background before its clock starts, the ring showing, at ${width}×${height}`, async () => {
      const context = await browser.newContext({ viewport: { width, height } });
      let arrived = null;
      await context.route(/background_sepia_0\.png$/, async (route) => {
        await new Promise((resolve) => setTimeout(resolve, 5000));
        await route.continue();
        arrived = Date.now();
      });
      const page = await openGame(context, '?scene=Game');
      const start = await probe(page, 'boat_position');
      await page.waitForFunction((ms) => performance.now() > Module.firstFrameMs + ms, 3500);
      assert.equal(await ringShown(page), true, 'nothing shows that the background is on its way');
      writeFileSync(join(shots, `waiting-${width}x${height}.png`), await page.screenshot());
      await page.mouse.click(width * 0.75, height * 0.8);
      await page.waitForTimeout(500);
      assert.equal(arrived, null, 'the background came early');
      assert.equal(await probe(page, 'boat_position'), start, 'the match ran before its background came');
      await page.waitForFunction((path) => Module.fileFetches.get(path) === 1, BACKGROUND, { timeout: 20000 });
      await page.waitForFunction(() => !document.getElementById('loading').classList.contains('shown'));
      await page.waitForTimeout(3000);  // the level intro, from the background's arrival
      await page.mouse.click(width * 0.75, height * 0.8);
      await page.waitForFunction((was) => Module._brinewick_boat_position() === was + 1, start);
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }

  // The network gone for a moment on the way to a match: the background fails to arrive, is asked for
  // again after a wait and comes once the network is back; then the match's sounds, which it starts once
  // its background is there, fail likewise, and the music, whose voice waits for its clip, comes and plays.
  test('pictures and sounds that failed to arrive are fetched again once the network is back', async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    const cut = { art: true, sound: true };
    await context.route(/\/assets\/(art\/textures|sound)\//, (route) =>
      (cut[route.request().url().includes('/sound/') ? 'sound' : 'art'] ? route.abort('internetdisconnected') : route.continue()));
    const page = await openGame(context, '?scene=Game');
    await page.mouse.click(195, 700);  // the sound starts with a gesture
    const failures = (path) => page.evaluate((at) => Module.fileWaits?.get(at)?.failures || 0, path);
    await page.waitForFunction((path) => (Module.fileWaits?.get(path)?.failures || 0) >= 2, BACKGROUND, { timeout: 20000 });
    assert.equal(await ringShown(page), true, 'nothing shows that the background is still to come');
    assert.ok(await failures(BACKGROUND) <= 4, 'the background was asked for too often');
    cut.art = false;
    await page.waitForFunction((path) => Module.fileFetches.get(path) === 1, BACKGROUND, { timeout: 20000 });
    await page.waitForFunction(() => !document.getElementById('loading').classList.contains('shown'));
    const clips = () => page.evaluate(() => [...Module.speakers.clips.entries()]
      .map(([name, clip]) => ({ name, failures: clip.failures, there: !!clip.buffer })));
    await page.waitForFunction(() => [...Module.speakers.clips.values()].some((clip) => clip.failures > 0), null, { timeout: 20000 });
    cut.sound = false;
    await page.waitForFunction(() => [...Module.speakers.clips.values()].some((clip) => clip.failures > 0 && clip.buffer),
      null, { timeout: 20000 });
    const music = (await clips()).filter(({ failures: failed, there }) => failed > 0 && there).map(({ name }) => name);
    assert.ok(music.length > 0, JSON.stringify(await clips()));
    const entered = await page.evaluate(() => performance.now());
    await page.waitForFunction((ms) => performance.now() > ms, entered + SETTLED_MS, { timeout: 20000 });
    await expectMatchDrawn(context, page, 390, 844);
    assert.ok(onlyNetworkErrors(page), page.problems.join('\n'));
    await context.close();
  });

  test("the HTTP client gets the server's answers, and a network error where nothing listens", async () => {
    const context = await browser.newContext();
    // The client's page is served beside the game's server, on its origin, straight from the build.
    await context.route(/\/checks\//, (route) => {
      const name = new URL(route.request().url()).pathname.split('/').pop();
      if (name === 'index.html') {
        return route.fulfill({ contentType: 'text/html',
          body: '<!doctype html><script>var Module = {};</script><script src="fetch-client-page.js"></script>' });
      }
      return route.fulfill({ path: join(checks, name), contentType: name.endsWith('.wasm') ? 'application/wasm' : 'text/javascript' });
    });
    const page = await context.newPage();
    const uncaught = [];
    page.on('pageerror', (error) => uncaught.push(error.message));
    await page.goto(`${base}/checks/index.html?server=${encodeURIComponent(base)}`);
    await page.waitForFunction(() => window.Module && Module.results, null, { timeout: 20000 });
    await page.waitForTimeout(300);  // time for the given-up request to end, which must change nothing
    const { checks: answers, abandonedCallbacks } = await page.evaluate(() => Module.results);
    assert.equal(answers.time.networkError, false);
    assert.equal(answers.time.status, 200);
    assert.match(answers.time.body, /^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}/);
    assert.deepEqual([answers.missing.networkError, answers.missing.status], [false, 404]);
    assert.deepEqual([answers.nobody.networkError, answers.nobody.status, answers.nobody.body], [true, 0, '']);
    for (const [name, answer] of Object.entries(answers)) assert.equal(answer.callbacks, 1, name);
    assert.equal(abandonedCallbacks, 0);
    assert.deepEqual(uncaught, []);
    await context.close();
  });

  // The PNG's size and colour type from its header bytes.
  const pngHeader = (bytes) => ({ width: Buffer.from(bytes.slice(16, 20)).readUInt32BE(0),
    height: Buffer.from(bytes.slice(20, 24)).readUInt32BE(0), colourType: bytes[25] });

  // Where the browser can share files, the sheet gets the screenshot; elsewhere it is downloaded.
  for (const sheet of [true, false]) {
    test(sheet ? 'a share hands the screenshot to the browser\'s share sheet'
      : 'a share downloads the screenshot where the browser cannot share files', async () => {
      const context = await browser.newContext({ viewport: { width: 390, height: 844 }, acceptDownloads: true });
      await context.addInitScript((canShareFiles) => {
        window.shared = [];
        Object.defineProperty(navigator, 'canShare',
          { configurable: true, value: canShareFiles ? (data) => Array.isArray(data.files) : undefined });
        Object.defineProperty(navigator, 'share', { configurable: true, value: async (data) => {
          const file = data.files[0];
          const bytes = Array.from(new Uint8Array(await file.arrayBuffer()).slice(0, 26));
          window.shared.push({ name: file.name, type: file.type, title: data.title, text: data.text, bytes });
        } });
      }, sheet);
      const page = await openGame(context, '?scene=Menu');
      const logged = [];
      page.on('console', (message) => {
        const line = /Share result: .*/.exec(message.text());
        if (line) logged.push(line[0]);
      });
      // The game's screen: the 9:16 area of the canvas.
      const area = gameArea(...(await page.evaluate(() => [Module.canvas.width, Module.canvas.height])));
      const downloading = sheet ? null : page.waitForEvent('download');
      await page.evaluate(() => Module._brinewick_share());
      let name;
      let bytes;
      if (sheet) {
        await page.waitForFunction(() => window.shared.length === 1);
        const [shared] = await page.evaluate(() => window.shared);
        assert.deepEqual([shared.type, shared.title, shared.text], ['image/png', 'Brinewick', "I've set a new record, try to beat me!"]);
        ({ name, bytes } = shared);
      } else {
        const download = await downloading;
        name = download.suggestedFilename();
        bytes = Array.from(readFileSync(await download.path()).subarray(0, 26));
      }
      assert.equal(name, 'shared img.png');
      assert.deepEqual(pngHeader(bytes), { width: area.width, height: area.height, colourType: 2 });
      // The result is heard on the frame after the browser answers.
      for (let i = 0; i < 50 && logged.length === 0; ++i) await new Promise((resolve) => setTimeout(resolve, 100));
      assert.deepEqual(logged, [sheet ? 'Share result: SHARED, selected app: ' : 'Share result: UNKNOWN, selected app: download']);
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }

  // The page's fonts are cut to the letters the game can show: the picker's names (Korean's among them,
  // set in code) and the Korean texts draw with no letter missing from the cut.
  test('the language picker and the Korean texts draw every letter from the page\'s cut fonts', async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    const page = await openGame(context, '?scene=Menu');
    const logged = [];
    page.on('console', (message) => logged.push(message.text()));
    const press = (name) => page.waitForFunction((text) => {
      const at = Module._brinewick_name();
      stringToUTF8(text, at, 64);
      return Module._brinewick_press(at) === 1;
    }, name, { timeout: 20000, polling: 100 });
    await press('LanguageButton');
    await press('Flag_Korean');
    // A few frames for the new language's letters to be baked.
    await page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const next = () => (++frames >= 10 ? resolve() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }));
    await press('LanguageButton');
    assert.deepEqual(logged.filter((text) => /no glyph/.test(text)), []);
    assert.deepEqual(page.problems, []);
    await page.screenshot({ path: `${shots}/picker-korean-390x844.png` });
    await context.close();
  });

  test('with the server out of reach the game still plays', async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    await context.route(/\/(php|Glossaria_Languages)\//, (route) => route.abort('internetdisconnected'));
    const page = await openGame(context);
    const start = await settledBoatPosition(page);
    await page.mouse.click(300, 700);
    await page.waitForFunction((was) => Module._brinewick_boat_position() === was + 1, start);
    assert.ok(onlyNetworkErrors(page), page.problems.join('\n'));
    await context.close();
  });
});
