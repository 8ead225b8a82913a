// checker-explain's page in a real browser: Debian's chromium, headless,
// driven by puppeteer-core (which brings no browser of its own), the page
// loaded from file:// with the network off. It reads the DOM: one row per
// test and per output without a test, one explanation per test that is not
// accepted, each with its picture's data and no picture drawn before it is
// opened, and a filter that shows only the verdict chosen; it opens one
// test's explanation from its row and finds its picture drawn, element for
// element the picture --svg writes of that test; then it sorts by a column
// and keeps a screenshot.
//
//   node page_test.js PAGE TESTS NOT_ACCEPTED SCREENSHOT TEST PICTURE
// TESTS counts the table's rows, NOT_ACCEPTED the explanations; TEST names
// the row whose explanation is opened, PICTURE the SVG file of that test.
'use strict';
const puppeteer = require('puppeteer-core');

const fs = require('fs');
const [page, tests, notAccepted, screenshot, opened, pictureFile] = process.argv.slice(2);
const failures = [];
function expect(what, got, want) {
  if (JSON.stringify(got) !== JSON.stringify(want)) {
    failures.push(`${what}: got ${JSON.stringify(got)}, want ${JSON.stringify(want)}`);
  }
}

(async () => {
  const args = ['--headless=new', '--disable-gpu', '--no-first-run'];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // Over a pipe, not a socket: with the network off there is no loopback.
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', args, pipe: true});
  try {
    const tab = await browser.newPage();
    const requests = [];
    // The page itself is the one thing it may load: no other file either.
    const address = 'file://' + page;
    tab.on('request', (r) => {
      if (r.url().split('#')[0] !== address) requests.push(r.url());
    });
    const errors = [];
    tab.on('pageerror', (e) => errors.push(String(e)));
    await tab.setViewport({width: 1100, height: 900});
    await tab.goto(address, {waitUntil: 'load'});

    expect('rows', await tab.$$eval('#results tbody tr.test', (r) => r.length), Number(tests));
    expect('explanations', await tab.$$eval('details.explanation', (s) => s.length),
           Number(notAccepted));
    expect('explanations with a picture to draw each',
           await tab.$$eval('details.explanation',
                            (s) => s.every((e) => e.querySelector('.picture[data-picture]'))),
           true);
    expect('pictures drawn before any is opened', await tab.$$eval('svg', (s) => s.length), 0);
    expect('accepted rows without an explanation',
           await tab.$$eval('details.explanation[data-verdict=ok]', (s) => s.length), 0);

    // One test's explanation, opened from its row: its picture drawn, the
    // same elements with the same attributes as the file --svg writes.
    const link = await tab.$$eval('#results tbody tr.test a', (links, name) => {
      const a = links.find((l) => l.textContent === name);
      return a ? a.getAttribute('href') : null;
    }, opened);
    if (!link) {
      failures.push(`no link in the row of ${opened}`);
    } else {
      await tab.click(`#results tbody tr.test a[href="${link}"]`);
      await tab.waitForSelector(`${link}[open] .picture svg`, {timeout: 5000});
      const described = (root) => {
        const out = [];
        const walk = (e) => {
          const attributes = Array.from(e.attributes).map((a) => `${a.name}=${a.value}`).sort();
          const text = Array.from(e.childNodes).filter((n) => n.nodeType === 3)
                           .map((n) => n.textContent).join('').trim();
          out.push(`${e.localName} ${attributes.join(' ')} ${text}`);
          Array.from(e.children).forEach(walk);
        };
        walk(root);
        return out;
      };
      const drawn = await tab.$eval(`${link} .picture svg`, (svg, walker) => {
        return (new Function('root', `return (${walker})(root);`))(svg);
      }, described.toString());
      const svgText = fs.readFileSync(pictureFile, 'utf8');
      const written = await tab.evaluate((text, walker) => {
        const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
        return (new Function('root', `return (${walker})(root);`))(doc.documentElement);
      }, svgText, described.toString());
      expect('the picture drawn, element for element', drawn, written);
      if (drawn.length < 10) failures.push(`a picture of ${drawn.length} elements`);
      expect('pictures drawn', await tab.$$eval('svg', (s) => s.length), 1);
    }

    // The filter: WA alone, then everything again.
    const visible = (selector) => tab.$$eval(selector, (rows) => rows
        .filter((r) => getComputedStyle(r).display !== 'none')
        .map((r) => r.getAttribute('data-verdict')));
    const all = await visible('#results tbody tr.test');
    await tab.select('#verdict-filter', 'WA');
    const wa = await visible('#results tbody tr.test');
    expect('filtered rows', wa, all.filter((v) => v === 'WA'));
    if (wa.length === 0) failures.push('no WA row to filter');
    const sections = await visible('details.explanation');
    expect('filtered explanations', sections, sections.map(() => 'WA'));
    await tab.screenshot({path: screenshot, fullPage: false});
    await tab.select('#verdict-filter', '');
    expect('all rows again', await visible('#results tbody tr.test'), all);

    // Sorting by the verdict column, twice: ascending, then descending.
    const verdicts = () => tab.$$eval('#results tbody tr.test td:nth-child(2)',
                                      (c) => c.map((e) => e.textContent));
    await tab.click('#results th:nth-child(2)');
    const up = await verdicts();
    expect('sorted up', up, [...up].sort((a, b) => a.localeCompare(b, undefined, {numeric: true})));
    await tab.click('#results th:nth-child(2)');
    expect('sorted down', await verdicts(), [...up].reverse());

    expect('requests beyond the page', requests, []);
    expect('script errors', errors, []);
  } finally {
    await browser.close();
  }
  for (const f of failures) console.log(f);
  console.log(`page_test: ${failures.length} failures`);
  process.exit(failures.length ? 1 : 0);
})().catch((e) => {
  console.log(`page_test: ${e && e.stack ? e.stack : JSON.stringify(e)}`);
  process.exit(1);
});
